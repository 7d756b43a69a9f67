// One running program per application folder, and a crash never leaves the folder locked.
#include "Banc.h"
#include "EcritureTuee.h"

#include "shell/VerrouDossier.h"

#include <QtTest>

#include <cstdlib>

#include <unistd.h>

using namespace vidora;
using namespace vidora_test;

namespace {

const char* const kVariable = "VIDORA_DOSSIER_A_VERROUILLER";

// The child: starts on the folder as the program does, then waits to be killed.
[[maybe_unused]] const bool enfant = [] {
    if (const char* dossier = std::getenv(kVariable)) {
        if (!VerrouillerDossierApplication(QString::fromLocal8Bit(dossier))) _exit(2);
        enfantPret();
    }
    return false;
}();

} // namespace

class TestVerrou : public QObject {
    Q_OBJECT
  private slots:
    void unSeulProgrammeParDossier();
    void verrouDUneAutreMachine();
};

void TestVerrou::unSeulProgrammeParDossier() {
    Banc b;
    bool accepte = true;
    QVERIFY(
        tuerEnfant(kVariable, b.dossier(), [&] { accepte = VerrouillerDossierApplication(b.dossier()); }));
    // While the first copy runs, the second start is refused and says so.
    QVERIFY(!accepte);
    QVERIFY(b.messages().contains(QDir::toNativeSeparators(b.dossier())));
    // Killed, the first copy's lock holds the next start back no longer.
    QVERIFY(VerrouillerDossierApplication(b.dossier()));
    QCOMPARE(b.messages(), QString());
}

// The lock of a VIDORA killed on another machine, come with a copied folder: the operator is told
// which machine and since when; No (the default) ends the start, Yes takes the lock over.
void TestVerrou::verrouDUneAutreMachine() {
    Banc b;
    QFile verrou(b.chemin(".VIDORA.verrou"));
    QVERIFY(verrou.open(QIODevice::WriteOnly) && verrou.write("4242\nVIDORA\nposte-du-comptoir\n") > 0 &&
            verrou.flush());
    QVERIFY(
        verrou.setFileTime(QDateTime(QDate(2026, 11, 8), QTime(21, 5)), QFileDevice::FileModificationTime));
    verrou.close();
    for (const bool continuer : {false, true}) {
        b.env().reponses = {continuer};
        QCOMPARE(VerrouillerDossierApplication(b.dossier()), continuer);
        QCOMPARE(b.env().questions.size(), std::size_t(1 + continuer));
        const Message q = b.env().questions.back();
        QVERIFY(q.nonParDefaut && q.texte.contains("poste-du-comptoir") &&
                q.texte.contains("08/11/2026 A 21:05"));
        QVERIFY(verrou.open(QIODevice::ReadOnly));
        QCOMPARE(verrou.readAll().contains("poste-du-comptoir"), !continuer);
        verrou.close();
    }
}

QTEST_MAIN(TestVerrou)
#include "tst_verrou.moc"
