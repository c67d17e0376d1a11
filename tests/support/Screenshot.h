#pragma once
// Pictures of what a test drew, for people to look at: PNG files under
// <build>/test-screenshots/<Suite.Test>/<name>.png ("<name>@2x.png" in the ratio-2 run).
// Writing one asserts nothing.
//
// expectLooksLike() compares a picture of the kit's own painted widgets with a reference PNG in
// the test target's references folder (<name>.png, "<name>@2x.png" in the ratio-2 run). A pixel
// differs when one of its channels differs by more than 16; the check fails when the sizes differ
// or more than 0.5 % of the pixels do, and then writes "<name>-actual.png" and "<name>-diff.png"
// beside the screenshots. With QUELDA_UPDATE_REFERENCES=1 in the environment it writes the
// reference instead and passes; look at each one before committing it.
#include <QString>
#include <source_location>

class QImage;
class QWidget;

// The path written, or an empty string when the picture could not be written.
QString writeScreenshot(const QImage& image, const QString& name);
QString writeScreenshot(QWidget* widget, const QString& name);
// The folder of the running test's pictures.
QString screenshotDir();

// The folder comes from the test target (compile definition QUELDA_TEST_REFERENCES_DIR); in a
// program made of the tests of several folders (QUELDA_TEST_FOLDERS, separated by '|'), it is the
// references folder of the one that holds the calling source.
void expectLooksLikeIn(const QString& referencesDir, const QImage& image, const QString& name);
QString referencesDirOf(const char* testFolders, const char* sourceFile);
// The same comparison against a picture made in the test rather than a reference file; on a failure
// it writes "<name>-actual.png", "<name>-expected.png" and "<name>-diff.png" beside the screenshots.
void expectLooksLikePicture(const QImage& image, const QImage& expected, const QString& name);

#if defined(QUELDA_TEST_REFERENCES_DIR)
inline void expectLooksLike(const QImage& image, const QString& name) {
  expectLooksLikeIn(QStringLiteral(QUELDA_TEST_REFERENCES_DIR), image, name);
}
#elif defined(QUELDA_TEST_FOLDERS)
inline void expectLooksLike(const QImage& image, const QString& name,
                            const std::source_location& where = std::source_location::current()) {
  expectLooksLikeIn(referencesDirOf(QUELDA_TEST_FOLDERS, where.file_name()), image, name);
}
#endif
