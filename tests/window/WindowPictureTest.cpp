// What the patient sees, rendered under the offscreen platform for a look.
#include "WindowFixture.h"

#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace {

// Pictures go to $ZOL_SHOT_DIR, else to the working folder.
QString shotPath(const char* name) {
    const char* dir = std::getenv("ZOL_SHOT_DIR");
    return QString::fromUtf8(dir ? dir : ".") + "/" + QString::fromUtf8(name);
}

}  // namespace

TEST_F(WindowTest, SentenceTaskRendersToPng) {
    show();
    tick(3);
    type("ciem");
    const QPixmap shot = window->Widget()->grab();
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_TRUE(shot.save(shotPath("window_sentence_1024.png")));
}
