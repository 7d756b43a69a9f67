// The engine as the windows use it: table order, Null, typed writes, transactions, compaction.

#include "platform/Database.h"

#include "EcritureTuee.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace vidora;

// Every test makes its own file in the one temporary directory this class holds, so each test, and
// each data row, uses a file name of its own to keep the files apart.
class TestDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Maps a bare file name into the temporary directory; every file the tests create, open,
    // compact or remove is reached through it.
    QString chemin(const QString& n) const { return dir.filePath(n); }

    // Builds a fresh file holding one table, Film, with a Text 10, a Long, a Boolean and a Text 15
    // field; typesEtLargeurs checks its refusals against these widths.
    std::unique_ptr<Database> nouvelleBase(const QString& nom) {
        auto db = Database::creer(chemin(nom));
        db->creerTable({QStringLiteral("Film"),
                        {{QStringLiteral("Nom"), TypeChamp::Texte, 10},
                         {QStringLiteral("Sortie"), TypeChamp::Long, 0},
                         {QStringLiteral("Image"), TypeChamp::Booleen, 0},
                         {QStringLiteral("MatriCD2"), TypeChamp::Texte, 15}}});
        return db;
    }
    // Sets only Nom, so Sortie, Image and MatriCD2 stay Null on every row added this way, as
    // tableVideEtNull expects. The recordset goes out of scope at the end, so no cursor is left
    // open between calls.
    static void ajouter(Database& db, const QString& nom) {
        auto rs = db.ouvrirTable(QStringLiteral("Film"));
        rs->AddNew();
        rs->SetValue(QStringLiteral("Nom"), nom);
        rs->Update();
    }
    // Walks Film from its first row until Fin, so the list gives the table's own row order, which
    // the order checks compare against.
    static QStringList noms(Database& db) {
        QStringList res;
        auto rs = db.ouvrirTable(QStringLiteral("Film"));
        while (!rs->Fin()) {
            res << rs->Texte(QStringLiteral("Nom"));
            rs->MoveNext();
        }
        return res;
    }

  private slots:
    // Rows keep the order they were added in, not sorted order: C, A, B, D. Each row is read
    // before it is deleted, so the walk still sees all four names and two rows remain. A new A
    // then goes after B, giving C, B, A.
    void ordreDesLignesAjoutSuppressionCompactage() {
        auto db = nouvelleBase(QStringLiteral("ordre.MDB"));
        for (const char* n : {"C", "A", "B", "D"})
            ajouter(*db, QString::fromLatin1(n));
        {
            // Delete "A" and "D" during a walk: the walk goes on to the next row.
            auto rs = db->ouvrirTable(QStringLiteral("Film"));
            QStringList vus;
            while (!rs->Fin()) {
                vus << rs->Texte(QStringLiteral("Nom"));
                if (rs->Texte(QStringLiteral("Nom")) == QLatin1String("A") ||
                    rs->Texte(QStringLiteral("Nom")) == QLatin1String("D"))
                    rs->Delete();
                rs->MoveNext();
            }
            QCOMPARE(vus, QStringList({"C", "A", "B", "D"}));
            QCOMPARE(rs->RecordCount(), 2);
        }
        ajouter(*db, QStringLiteral("A"));
        QCOMPARE(noms(*db), QStringList({"C", "B", "A"}));
        // The source is closed before compaction. The copy must keep C, B, A, and a row added to
        // the copy still goes last.
        db->fermer();
        Database::compacter(chemin(QStringLiteral("ordre.MDB")), chemin(QStringLiteral("compact.MDB")));
        auto copie = Database::ouvrir(chemin(QStringLiteral("compact.MDB")));
        QCOMPARE(noms(*copie), QStringList({"C", "B", "A"}));
        ajouter(*copie, QStringLiteral("E"));
        QCOMPARE(noms(*copie), QStringList({"C", "B", "A", "E"}));
    }

    void ligneAjouteeApresLaDerniereSupprimee() {
        // The last row deleted, then a row added: a new row, found after the place of the old one.
        auto db = nouvelleBase(QStringLiteral("reprise.MDB"));
        ajouter(*db, QStringLiteral("A"));
        ajouter(*db, QStringLiteral("B"));
        // This recordset is left on B, the last row, before the other recordset deletes B and adds
        // C in its place at the end.
        auto laissee = db->ouvrirTable(QStringLiteral("Film"));
        laissee->MoveLast();
        auto rs = db->ouvrirTable(QStringLiteral("Film"));
        rs->MoveLast();
        rs->Delete();
        rs->AddNew();
        rs->SetValue(QStringLiteral("Nom"), QStringLiteral("C"));
        rs->Update();
        // After Update, one MoveNext from where deleted B stood lands on C. So the new row comes
        // after the old row's place and is not put back into it.
        rs->MoveNext();
        QVERIFY(!rs->Fin());
        QCOMPARE(rs->Texte(QStringLiteral("Nom")), QStringLiteral("C"));
        // A recordset left on the deleted row never takes the new row for it.
        QVERIFY_THROWS_EXCEPTION(ErreurBase, laissee->Texte(QStringLiteral("Nom")));
        QVERIFY_THROWS_EXCEPTION(ErreurBase, laissee->Edit());
        QCOMPARE(noms(*db), QStringList({"A", "C"}));
    }

    // An empty table starts at Fin, MoveLast keeps it there, and reading a field with no current
    // row throws.
    void tableVideEtNull() {
        auto db = nouvelleBase(QStringLiteral("vide.MDB"));
        auto rs = db->ouvrirTable(QStringLiteral("Film"));
        QVERIFY(rs->Fin());
        QCOMPARE(rs->RecordCount(), 0);
        rs->MoveLast();
        QVERIFY(rs->Fin());
        QVERIFY_THROWS_EXCEPTION(ErreurBase, rs->Value(QStringLiteral("Nom")));
        // Closes this recordset before ajouter opens its own.
        rs.reset();
        ajouter(*db, QStringLiteral("X"));
        rs = db->ouvrirTable(QStringLiteral("Film"));
        QCOMPARE(rs->RecordCount(), 1); // known before any move
        // ajouter set neither field, so both read as Null. Texte turns a Null into an empty
        // QString rather than throwing.
        QVERIFY(rs->EstNull(QStringLiteral("Sortie")));
        QVERIFY(rs->EstNull(QStringLiteral("MatriCD2")));
        QCOMPARE(rs->Texte(QStringLiteral("Sortie")), QString());
    }

    // A string holding digits written to a Long is stored as the number: "42" reads back as 42. A
    // Boolean reads back as true.
    void typesEtLargeurs() {
        auto db = nouvelleBase(QStringLiteral("types.MDB"));
        ajouter(*db, QStringLiteral("X"));
        auto rs = db->ouvrirTable(QStringLiteral("Film"));
        rs->Edit();
        rs->SetValue(QStringLiteral("Sortie"), QStringLiteral("42"));
        rs->SetValue(QStringLiteral("Image"), true);
        rs->Update();
        QCOMPARE(rs->Value(QStringLiteral("Sortie")).toLongLong(), 42);
        QCOMPARE(rs->Value(QStringLiteral("Image")).toBool(), true);

        // A refused value writes nothing, not even the fields that were fine.
        const auto refuse = [&](const QString& champ, const QVariant& v) {
            rs->Edit();
            rs->SetValue(QStringLiteral("Nom"), QStringLiteral("CHANGE"));
            rs->SetValue(champ, v);
            QVERIFY_THROWS_EXCEPTION(ErreurBase, rs->Update());
        };
        // The refused values are, in order: not a number, not a whole number, too large for a
        // Long, and eleven characters for a Text 10. Each call also sets Nom to CHANGE first.
        refuse(QStringLiteral("Sortie"), QStringLiteral("abc"));
        refuse(QStringLiteral("Sortie"), QStringLiteral("1.5"));
        refuse(QStringLiteral("Sortie"), QStringLiteral("99999999999"));
        refuse(QStringLiteral("Nom"), QStringLiteral("ONZE CARACT"));
        // Reopening reads the stored row rather than the recordset's pending values. Nom is still
        // X and Sortie still 42, so no part of any refused Update was written.
        rs = db->ouvrirTable(QStringLiteral("Film"));
        QCOMPARE(rs->Texte(QStringLiteral("Nom")), QStringLiteral("X"));
        QCOMPARE(rs->Value(QStringLiteral("Sortie")).toLongLong(), 42);
        // Ten characters fit a Text 10, accents included.
        rs->Edit();
        // Ten É are twenty bytes in UTF-8 but ten characters, and they are accepted, so the width
        // is counted in characters. The read back below uses "nom" in lower case.
        rs->SetValue(QStringLiteral("Nom"), QStringLiteral("ÉÉÉÉÉÉÉÉÉÉ"));
        rs->Update();
        QCOMPARE(rs->Texte(QStringLiteral("nom")), QStringLiteral("ÉÉÉÉÉÉÉÉÉÉ"));
    }

    // Table names ("film", "FILM") and field names ("Matricd2") match whatever their case. A field
    // that does not exist throws ErreurBase instead of reading as Null.
    void nomsDeChampsSansCasse() {
        auto db = nouvelleBase(QStringLiteral("casse.MDB"));
        ajouter(*db, QStringLiteral("X"));
        auto rs = db->ouvrirTable(QStringLiteral("film"));
        rs->Edit();
        rs->SetValue(QStringLiteral("Matricd2"), QStringLiteral("001"));
        rs->Update();
        rs = db->ouvrirTable(QStringLiteral("FILM"));
        QCOMPARE(rs->Texte(QStringLiteral("MatriCD2")), QStringLiteral("001"));
        QVERIFY_THROWS_EXCEPTION(ErreurBase, rs->Value(QStringLiteral("Inconnu")));
    }

    void transactionAnnuleeOuValidee() {
        auto db = nouvelleBase(QStringLiteral("tr.MDB"));
        ajouter(*db, QStringLiteral("A"));
        {
            // The Transaction leaves scope without valider. Both the added B and the edit of A to
            // Z are undone, and only A remains.
            Transaction t(*db);
            ajouter(*db, QStringLiteral("B"));
            auto rs = db->ouvrirTable(QStringLiteral("Film"));
            rs->Edit();
            rs->SetValue(QStringLiteral("Nom"), QStringLiteral("Z"));
            rs->Update();
        } // no valider(): everything goes back
        QCOMPARE(noms(*db), QStringList({"A"}));
        {
            Transaction t(*db);
            ajouter(*db, QStringLiteral("B"));
            {
                // The inner Transaction ends without valider, so C is undone while the outer one
                // goes on. The outer valider then keeps B, giving A, B.
                Transaction interne(*db);
                ajouter(*db, QStringLiteral("C"));
            }
            t.valider();
        }
        QCOMPARE(noms(*db), QStringList({"A", "B"}));
        // A walk begun before another recordset wrote sees the write.
        auto walk = db->ouvrirTable(QStringLiteral("Film"));
        {
            auto autre = db->ouvrirTable(QStringLiteral("Film"));
            // Moves from A to B, the second row, which walk reaches with its single MoveNext
            // below.
            autre->MoveNext();
            autre->Edit();
            autre->SetValue(QStringLiteral("Nom"), QStringLiteral("B2"));
            autre->Update();
        }
        walk->MoveNext();
        QCOMPARE(walk->Texte(QStringLiteral("Nom")), QStringLiteral("B2"));
    }

    void champsLusEnCoursDeParcours() {
        // A walk first reads one field, later others: every value is the stored one, whatever
        // the engine read ahead.
        auto db = nouvelleBase(QStringLiteral("lecture.MDB"));
        {
            Transaction t(*db);
            auto rs = db->ouvrirTable(QStringLiteral("Film"));
            // 1200 rows inside one transaction, row i holding Nom Fi, Sortie i and MatriCD2 Mi.
            for (int i = 0; i < 1200; ++i) {
                rs->AddNew();
                rs->SetValue(QStringLiteral("Nom"), QStringLiteral("F%1").arg(i));
                rs->SetValue(QStringLiteral("Sortie"), i);
                rs->SetValue(QStringLiteral("MatriCD2"), QStringLiteral("M%1").arg(i));
                rs->Update();
            }
            t.valider();
        }
        auto rs = db->ouvrirTable(QStringLiteral("Film"));
        auto autre = db->ouvrirTable(QStringLiteral("Film"));
        int i = 0;
        for (; !rs->Fin(); rs->MoveNext(), ++i) {
            QCOMPARE(rs->Texte(QStringLiteral("Nom")), QStringLiteral("F%1").arg(i));
            // The test takes keys as consecutive in insertion order. So from row F500, Cle()+10 is
            // F510 and Cle()+1 is F501.
            if (i == 500) {
                QCOMPARE(rs->Texte(QStringLiteral("matricd2")), QStringLiteral("M500"));
                // Another recordset changes a row further on and deletes the next one.
                autre->AllerA(rs->Cle() + 10);
                autre->Edit();
                autre->SetValue(QStringLiteral("Sortie"), 9999);
                autre->Update();
                autre->AllerA(rs->Cle() + 1);
                autre->Delete();
                // With this ++i and the loop's own ++i, the next row walked, F502, is checked with
                // i = 502.
                ++i; // the deleted row is not walked
            }
            // Sortie of F510 must read 9999, the value autre wrote after this walk had already
            // begun.
            if (i == 510) QCOMPARE(rs->Value(QStringLiteral("Sortie")).toLongLong(), 9999);
            // MatriCD2 is read again only now and then, at i = 582, 679 and so on, so a value read
            // ahead before autre's writes would show here.
            if (i > 500 && i % 97 == 0)
                QCOMPARE(rs->Texte(QStringLiteral("MatriCD2")), QStringLiteral("M%1").arg(i));
            if (i == 700 || i == 701) { // the UPDATE kept for Nom is no use for Sortie
                // At 700, Nom is rewritten to its own value. At 701, only Sortie changes, so the
                // statement used for Nom must not be reused for Sortie.
                rs->Edit();
                if (i == 700)
                    rs->SetValue(QStringLiteral("Nom"), QStringLiteral("F700"));
                else
                    rs->SetValue(QStringLiteral("Sortie"), 7010);
                rs->Update();
            }
        }
        // 1199 rows are walked, and the one extra ++i brings i to 1200.
        QCOMPARE(i, 1200);
        QCOMPARE(rs->RecordCount(), 1200); // this recordset did not delete anything itself
        // With F501 gone, list index k from 501 on holds F(k+1). So indexes 699 and 700 are F700
        // and F701, both unchanged by their edits.
        QCOMPARE(noms(*db).mid(699, 2), QStringList({"F700", "F701"}));
    }

    // Closing the database while a recordset is open closes that recordset too, and any later move
    // on it throws.
    void fermetureAvecTableOuverte() {
        auto db = nouvelleBase(QStringLiteral("ferme.MDB"));
        ajouter(*db, QStringLiteral("A"));
        auto rs = db->ouvrirTable(QStringLiteral("Film"));
        db->fermer();
        QVERIFY(!rs->estOuvert());
        QVERIFY_THROWS_EXCEPTION(ErreurBase, rs->MoveNext());
        // The file is free: it can be removed and a plain file is all that is left.
        QVERIFY(!QFile::exists(chemin(QStringLiteral("ferme.MDB-journal"))));
        QVERIFY(QFile::remove(chemin(QStringLiteral("ferme.MDB"))));
    }

    void ouverturesRefusees() {
        try {
            // Opening a missing file fails with FichierAbsent. The check below shows the failed
            // open does not create the file.
            Database::ouvrir(chemin(QStringLiteral("absent.MDB")));
            QFAIL("a missing file must not open");
        } catch (const ErreurBase& e) {
            QCOMPARE(e.genre(), ErreurBase::Genre::FichierAbsent);
        }
        QVERIFY(!QFile::exists(chemin(QStringLiteral("absent.MDB"))));

        QFile texte(chemin(QStringLiteral("texte.MDB")));
        QVERIFY(texte.open(QIODevice::WriteOnly));
        texte.write("ceci n'est pas une base de données, mais un fichier de texte assez long\n");
        texte.close();
        try {
            // A text file long enough to be read is refused as PasUneBase.
            Database::ouvrir(texte.fileName());
            QFAIL("a text file must not open");
        } catch (const ErreurBase& e) {
            QCOMPARE(e.genre(), ErreurBase::Genre::PasUneBase);
        }

        // A SQLite database of another program.
        sqlite3* autre = nullptr;
        // A real SQLite file with some other table is also PasUneBase, so being a SQLite file is
        // not enough to open.
        QVERIFY(sqlite3_open(QFile::encodeName(chemin(QStringLiteral("autre.MDB"))).constData(), &autre) ==
                SQLITE_OK);
        sqlite3_exec(autre, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(autre);
        try {
            Database::ouvrir(chemin(QStringLiteral("autre.MDB")));
            QFAIL("another program's database must not open");
        } catch (const ErreurBase& e) {
            QCOMPARE(e.genre(), ErreurBase::Genre::PasUneBase);
        }
    }

    void compactageSurFichierExistantRefuse() {
        auto db = nouvelleBase(QStringLiteral("src.MDB"));
        ajouter(*db, QStringLiteral("A"));
        db->fermer();
        QFile cible(chemin(QStringLiteral("cible.MDB")));
        QVERIFY(cible.open(QIODevice::WriteOnly));
        cible.write("x");
        cible.close();
        try {
            // The target already exists, holding one byte. The refusal is FichierExiste, and the
            // target keeps its single byte.
            Database::compacter(chemin(QStringLiteral("src.MDB")), cible.fileName());
            QFAIL("compaction onto an existing file must be refused");
        } catch (const ErreurBase& e) {
            QCOMPARE(e.genre(), ErreurBase::Genre::FichierExiste);
        }
        QCOMPARE(cible.size(), 1);
    }

    void remplacementApresEcritureTuee_data() {
        QTest::addColumn<bool>("ancienGarde");
        // With true, the old file stays beside its hot journal. With false, the old file is
        // removed and only the journal is left.
        QTest::newRow("journal chaud de l'ancien fichier") << true;
        QTest::newRow("journal laisse seul") << false;
    }

    // A crash mid-write leaves the old file's journal: the file put in its place never gets it.
    void remplacementApresEcritureTuee() {
        QFETCH(bool, ancienGarde);
        const QString nom = QStringLiteral("remplace%1.MDB").arg(ancienGarde);
        const QString ancien = chemin(nom);
        auto vieux = nouvelleBase(nom);
        for (const char* n : {"A", "B", "C"})
            ajouter(*vieux, QString::fromLatin1(n));
        vieux->fermer();
        QVERIFY(vidora_test::tuerEnPleineEcriture(ancien));
        if (!ancienGarde) QVERIFY(QFile::remove(ancien));
        // The replacement is built under a .tmp name, and its bytes are read before the move so
        // they can be compared with what ends up at the old path.
        auto neuf = nouvelleBase(nom + QStringLiteral(".tmp"));
        ajouter(*neuf, QStringLiteral("N"));
        neuf->fermer();
        QFile f(chemin(nom + QStringLiteral(".tmp")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        f.close();

        // After the move the .tmp is gone and the old path opens with only N, so the old journal
        // was not applied to the new file. The bytes still match after that first open, and no
        // journal remains.
        remplacerFichierBase(f.fileName(), ancien);
        QVERIFY(!QFile::exists(f.fileName()));
        // Exactly the new file, before and after its first open.
        QCOMPARE(noms(*Database::ouvrir(ancien)), QStringList{"N"});
        QFile remplace(ancien);
        QVERIFY(remplace.open(QIODevice::ReadOnly));
        QVERIFY(remplace.readAll() == octets);
        QVERIFY(!QFile::exists(vidora_test::journal(ancien)));
    }

    void echecsDuMoteurEnFrancais_data() {
        QTest::addColumn<QString>("cas");
        for (const char* c : {"lecture seule", "disque plein", "verrouillee", "endommagee", "table manquante",
                              "champ manquant", "fichier absent"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }

    // Whatever the engine meets, the operator reads one French sentence naming the file.
    void echecsDuMoteurEnFrancais() {
        QFETCH(QString, cas);
        // The name carries the data tag and a space, so each row has its own file, and the message
        // check covers a name with spaces.
        const QString nom = QStringLiteral("CLUB %1.MDB").arg(QTest::currentDataTag());
        auto db = nouvelleBase(nom);
        ajouter(*db, QStringLiteral("A"));
        sqlite3* autre = nullptr;
        QString message;
        try {
            if (cas == QLatin1String("lecture seule")) {
                // query_only makes the connection refuse any write.
                db->executer("PRAGMA query_only=1");
                ajouter(*db, QStringLiteral("B"));
            } else if (cas == QLatin1String("disque plein")) {
                // The file may not grow past one page, so creating a second table cannot get the
                // page it needs.
                db->executer("PRAGMA max_page_count=1"); // no page more than it holds
                db->creerTable({QStringLiteral("Autre"), {{QStringLiteral("X"), TypeChamp::Long, 0}}});
            } else if (cas == QLatin1String("verrouillee")) {
                // With a busy timeout of 0, the write below fails at once instead of waiting for
                // the second connection's exclusive lock to end.
                sqlite3_busy_timeout(db->handle(), 0);
                sqlite3_open(QFile::encodeName(chemin(nom)).constData(), &autre);
                sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
                ajouter(*db, QStringLiteral("B"));
            } else if (cas == QLatin1String("endommagee")) {
                {
                    // 300 rows make the file run past its first 4096 bytes. Everything after that
                    // offset is then overwritten with one repeated byte, the start of the file is
                    // left alone, and the file is reopened and walked.
                    Transaction tr(*db);
                    for (int i = 0; i < 300; ++i)
                        ajouter(*db, QStringLiteral("RANG%1").arg(i));
                    tr.valider();
                }
                db->fermer();
                QFile f(chemin(nom));
                QVERIFY(f.open(QIODevice::ReadWrite));
                f.seek(4096);
                f.write(QByteArray(f.size() - 4096, '\x5a'));
                f.close();
                noms(*Database::ouvrir(chemin(nom)));
            } else if (cas == QLatin1String("table manquante")) {
                db->ouvrirTable(QStringLiteral("Absente"));
            } else if (cas == QLatin1String("champ manquant")) {
                db->ouvrirTable(QStringLiteral("Film"))->Texte(QStringLiteral("Absent"));
            } else {
                // The file is closed and removed, then opened again.
                db->fermer();
                QFile::remove(chemin(nom));
                Database::ouvrir(chemin(nom));
            }
            QFAIL("the engine should have failed");
        } catch (const ErreurBase& e) {
            message = e.message();
        }
        // Closes the second connection from the locked case. In every other case autre is still
        // null, which sqlite3_close accepts and ignores.
        sqlite3_close(autre);
        // The message must name the file and must contain none of the listed English words, in any
        // case.
        QVERIFY2(message.contains(nom), qPrintable(message));
        for (const char* anglais : {"database", "disk", "attempt", "lock", "malformed", "no such", "error"})
            QVERIFY2(!message.contains(QLatin1String(anglais), Qt::CaseInsensitive), qPrintable(message));
    }

    void valeursLieesJamaisCollees() {
        auto db = nouvelleBase(QStringLiteral("inj.MDB"));
        // A name with a quote and SQL text is stored as typed and Film still exists, so the value
        // is bound rather than pasted into SQL text.
        ajouter(*db, QStringLiteral("'; DROP"));
        QCOMPARE(noms(*db), QStringList({"'; DROP"}));
        QVERIFY(db->aTable(QStringLiteral("Film")));
    }
};

// These tests use no widgets, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
