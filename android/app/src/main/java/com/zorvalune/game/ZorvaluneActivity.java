package com.zorvalune.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's one activity: SDL's, which runs the native game (libmain.so's
 * SDL_main) on its own thread, with the game's libraries, the settings that
 * the build supplied and the services' Java sides, ready before the game starts
 * its services.
 */
public class ZorvaluneActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "main"};
    }

    @Override
    protected void onCreate(android.os.Bundle savedInstanceState) {
        BuildSettings.attach(this);
        Vibration.attach(this);
        AdMediation.attach(this, BuildSettings.value("adNetworkClass"));
        Analytics.attach(this, BuildSettings.value("analyticsSinkClass"));
        super.onCreate(savedInstanceState);
    }
}
