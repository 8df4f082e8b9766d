/*
 * Checks the value type and the class registry behind object creation. Variants must keep their
 * kinds of blank apart and hold to a narrow idea of truth. The registry maps class ids to library
 * paths in a file, and creation through it must fail quietly with a null object.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/com/classregistry.h"
#include "platform/com/comobject.h"
#include "platform/com/variant.h"

using namespace rivo::com;

// Three values count as blank yet none equals another. A stored invalid QVariant comes back as
// null, not as empty, while stored empty text stays a value.
TEST(Variant, keeps_empty_null_and_empty_text_apart) {
    const Variant empty;
    const Variant null = Variant::null();
    const Variant blank(QString{});
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(blank.kind(), Variant::Kind::Value);
    EXPECT_FALSE(empty == null);
    EXPECT_FALSE(null == blank);
    EXPECT_FALSE(empty == blank);
    for (const Variant& v : {empty, null, blank}) EXPECT_TRUE(v.isBlank());
    EXPECT_FALSE(Variant("a").isBlank());
    EXPECT_TRUE(Variant::fromStored(QVariant()).isNull());
    EXPECT_EQ(Variant::fromStored(QVariant(QString(""))), blank);
}

// Truth is not C++ truth: 1 and the text "True" are both false.
TEST(Variant, only_true_and_minus_one_are_true) {
    struct Case {
        Variant value;
        bool isTrue;
    };
    const Case cases[] = {
        {true, true}, {-1, true},      {false, false},     {1, false},
        {0, false},   {"True", false}, {Variant(), false}, {Variant::null(), false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.value.isTrue(), c.isTrue) << c.value.toString().toStdString();
}

TEST(ClassRegistry, register_and_unregister_a_class) {
    QTemporaryDir dir;
    ClassRegistry registry(ClassRegistry::fileIn(dir.path()));
    EXPECT_EQ(registry.libraryOf("{1}"), "");
    ASSERT_TRUE(registry.registerClass("{1}", "Lib.Cls", "/opt/販売/lib.so"));
    ASSERT_TRUE(registry.registerClass("{2}", "Lib.Other", "/opt/other.so"));
    // A second registry opened on the same file sees the entry, so registering has already written
    // it to disk.
    EXPECT_EQ(ClassRegistry(registry.file()).libraryOf("{1}"), "/opt/販売/lib.so");
    ASSERT_TRUE(registry.unregisterClass("{1}"));
    EXPECT_EQ(registry.libraryOf("{1}"), "");
    EXPECT_EQ(registry.libraryOf("{2}"), "/opt/other.so");
}

TEST(ClassRegistry, unregistered_or_unloadable_classes_give_no_object) {
    QTemporaryDir dir;
    ClassRegistry registry(ClassRegistry::fileIn(dir.path()));
    QFile notALibrary(dir.filePath("broken.so"));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a library");
    notALibrary.close();
    ASSERT_TRUE(registry.registerClass("{MISSING}", "X.Missing", dir.filePath("missing.so")));
    ASSERT_TRUE(registry.registerClass("{BROKEN}", "X.Broken", notALibrary.fileName()));
    // Three separate failures: an id with no entry, an entry whose library is absent, and one
    // whose file exists but cannot be loaded.
    for (const char* id : {"{UNREGISTERED}", "{MISSING}", "{BROKEN}"})
        EXPECT_EQ(createObject(registry, id), nullptr) << id;
    // The typed wrapper tests false after a failed creation, so callers can check it before use.
    ComObject<QObject> none(registry, "{MISSING}");
    EXPECT_FALSE(none);
}
