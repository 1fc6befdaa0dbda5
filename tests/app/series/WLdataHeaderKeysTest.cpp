// The keyboard chain through the header boxes of the entry window: Enter,
// Down and Up between the boxes and on into the grid, and the keys held with
// a modifier that stay in their box.
#include "WLdataFixture.h"

namespace {

TEST_F(WLdataWindow, HeaderKeysLeadThroughTheBoxesAndIntoTheGrid) {
    const struct {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* to;
    } cases[] = {
        {"TxbFixTime", Qt::Key_Return, Qt::NoModifier, "TxbWName[1]"},
        {"TxbTani", Qt::Key_Enter, Qt::KeypadModifier, "TxbSyosuu"},
        {"TxbSyosuu", Qt::Key_Down, Qt::NoModifier, "TxbBVdep"},
        {"TxbGLH", Qt::Key_Up, Qt::NoModifier, "TxbBVdep"},
        {"TxbWName[0]", Qt::Key_Up, Qt::NoModifier, "TxbWName[1]"},
        // The kind's name goes up to the bottom value box, the fixed hour nowhere.
        {"TxbWName[1]", Qt::Key_Up, Qt::NoModifier, "R0[59]"},
        {"TxbFixTime", Qt::Key_Up, Qt::NoModifier, "TxbFixTime"},
        {"TxbPWL[1]", Qt::Key_Return, Qt::NoModifier, "R0[0]"},
        {"TxbPWL[1]", Qt::Key_Down, Qt::NoModifier, "R0[0]"},
        // With Shift, Ctrl or Alt held the keys stay in their box.
        {"TxbTani", Qt::Key_Return, Qt::ShiftModifier, "TxbTani"},
        {"TxbGLH", Qt::Key_Up, Qt::ControlModifier, "TxbGLH"},
        {"TxbGLH", Qt::Key_Down, Qt::AltModifier, "TxbGLH"},
    };
    Open(SeriesOther);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        QLineEdit* from = Find(QLatin1String(c.from));
        from->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(from->hasFocus());
        QTest::keyClick(from, c.key, c.modifiers);
        EXPECT_EQ(FocusedName(), QLatin1String(c.to));
    }
}

} // namespace
