#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "media_path.h"

using ykt::platform::resolveMediaPath;

namespace {

// An application folder with v/clip.mpg and v/sub/deep.mpg.
struct AppFolder {
    AppFolder() {
        QDir(dir.path()).mkpath("v/sub");
        for (const char* name : {"v/clip.mpg", "v/sub/deep.mpg"}) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QString path(const char* name) const { return QDir(dir.path()).absoluteFilePath(name); }
    QTemporaryDir dir;
};

}  // namespace

TEST(MediaPath, FindsTheFileWhateverTheSeparator) {
    AppFolder app;
    struct Case {
        const char* stored;
        const char* found;  // below the application folder; null: no file
    };
    const Case cases[] = {
        {"v\\clip.mpg", "v/clip.mpg"},
        {"v/clip.mpg", "v/clip.mpg"},
        {"v\\sub/deep.mpg", "v/sub/deep.mpg"},
        {"\\v\\clip.mpg", "v/clip.mpg"},  // the asset path form, from the application folder
        {"v/sub\\deep.mpg", "v/sub/deep.mpg"},
        {"v/missing.mpg", nullptr},
        {"v\\missing.mpg", nullptr},
        {"v", nullptr},  // a folder is not a video
        {"v/CLIP.mpg", nullptr},  // names keep their letter case
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(resolveMediaPath(c.stored, app.dir.path()), c.found ? app.path(c.found) : QString());
    }
}

// A design is an asset anyone may replace: its media paths reach no file
// outside the application folder, not even one that is there.
TEST(MediaPath, APathThatLeavesTheApplicationFolderFindsNoFile) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("app/v");
    for (const char* name : {"beside.mpg", "app/v/clip.mpg"}) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString app = root.filePath("app");
    for (const QString& stored : {QString("..\\..\\etc\\passwd"), QString("/etc/passwd"), QString("../beside.mpg"),
                                  QString("v\\..\\..\\beside.mpg"), QString("v/../v/clip.mpg"),
                                  root.filePath("beside.mpg"), root.filePath("app/v/clip.mpg"),
                                  QString("\\\\host\\share\\clip.mpg")}) {
        SCOPED_TRACE(stored.toStdString());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(resolveMediaPath(stored, app), QString());
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr(stored.toStdString()));
    }
}

TEST(MediaPath, ARelativePathIsTakenFromTheApplicationFolderNotTheWorkingFolder) {
    AppFolder app;
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(app.dir.path());
    EXPECT_EQ(resolveMediaPath("v/clip.mpg", elsewhere.path()), QString());
    QDir::setCurrent(before);
}
