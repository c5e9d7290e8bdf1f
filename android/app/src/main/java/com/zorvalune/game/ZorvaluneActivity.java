package com.zorvalune.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's one activity: SDL's, which runs the native game (libmain.so's
 * SDL_main) on its own thread, with the game's libraries and the settings that
 * the build supplied.
 */
public class ZorvaluneActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "main"};
    }

    @Override
    protected void onCreate(android.os.Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        Vibration.attach(this);
    }
}
