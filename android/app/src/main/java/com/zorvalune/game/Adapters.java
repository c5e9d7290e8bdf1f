package com.zorvalune.game;

/**
 * Makes the vendor adapter that a build names (a class in the APK with a public
 * no-argument constructor). An empty name means the build has none; a name
 * that is not in the APK, or not of the kind asked, is logged and means none
 * too, so a wrong setting never stops the game.
 */
final class Adapters {
    private Adapters() {}

    static <T> T make(String className, Class<T> kind, String what) {
        if (className == null || className.isEmpty()) return null;
        try {
            Class<?> found = Class.forName(className);
            if (!kind.isAssignableFrom(found)) {
                GameLog.warning(what + ": " + className + " is not a " + kind.getSimpleName() + "; none is used");
                return null;
            }
            return kind.cast(found.getDeclaredConstructor().newInstance());
        } catch (ReflectiveOperationException | RuntimeException | LinkageError e) {
            GameLog.warning(what + ": " + className + " cannot be made (" + e + "); none is used");
            return null;
        }
    }
}
