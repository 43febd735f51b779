#include "platform/testing/ModalWatch.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace zel::testing {
namespace {

// A modal dialog whose act stops early, or forgets to close it, is closed at once: exec()
// returns well before any test timeout, and the act's own failure (a failed ASSERT) or one that
// says the window was left open is reported. An act that closes the dialog itself adds nothing.
TEST(ModalWatch, AFailedOrForgetfulActNeverLeavesTheTestInADialog) {
    struct Case {
        const char* name;
        std::function<void(QDialog&)> act;
        int result;          // what exec() returns
        const char* failure; // the failure reported, or nothing
    } cases[] = {
        {"ASSERT fails", [](QDialog&) { ASSERT_TRUE(false) << "stopped early"; }, QDialog::Rejected,
         "stopped early"},
        {"left open", [](QDialog&) {}, QDialog::Rejected, "the modal window \"Question\" was left open"},
        {"closed by the act", [](QDialog& d) { d.accept(); }, QDialog::Accepted, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        dialog.setObjectName("Question");
        // Should the watch not close it, this does, so the test itself cannot hang.
        QTimer::singleShot(20000, &dialog, [&dialog] { dialog.done(99); });
        ::testing::TestPartResultArray failures;
        int result = -1;
        QElapsedTimer clock;
        clock.start();
        {
            ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            ModalWatch watch([&](QWidget& modal) { c.act(static_cast<QDialog&>(modal)); });
            result = dialog.exec();
            EXPECT_EQ(watch.seen(), 1);
        }
        EXPECT_EQ(result, c.result);
        EXPECT_LT(clock.elapsed(), 5000);
        if (!c.failure) {
            EXPECT_EQ(failures.size(), 0);
            continue;
        }
        std::string reported;
        for (int i = 0; i < failures.size(); ++i)
            reported += std::string(failures.GetTestPartResult(i).message()) + "\n";
        EXPECT_NE(reported.find(c.failure), std::string::npos) << reported;
    }
}

// A modal window opened from inside the act (a button that asks a question) is acted on too,
// and both loops return.
TEST(ModalWatch, ActsOnAModalWindowOpenedByTheAct) {
    QDialog outer, inner;
    outer.setObjectName("Outer");
    inner.setObjectName("Inner");
    auto* ask = new QPushButton("Ask", &outer);
    QObject::connect(ask, &QPushButton::clicked, &outer, [&] {
        if (inner.exec() == QDialog::Accepted)
            outer.accept();
    });
    QStringList seen;
    ModalWatch watch([&](QWidget& modal) {
        seen << modal.objectName();
        if (&modal == &outer)
            ask->click();
        else
            inner.accept();
    });
    EXPECT_EQ(outer.exec(), QDialog::Accepted);
    EXPECT_EQ(seen, (QStringList{"Outer", "Inner"}));
}

} // namespace
} // namespace zel::testing
