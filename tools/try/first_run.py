#!/usr/bin/python3
"""Plays Morvask as a new player would, with a real mouse and keyboard on a virtual display.

tools/try/first_run.py               makes an account, skips the guide at its first tip and names the commander,
                                     upgrades the Command Center, wins the first campaign battle, closes the game, starts
                                     it again and checks that the level, the stars and the resources stayed
tools/try/first_run.py --guide       makes an account and plays the beginners' guide, tapping only where its finger
                                     points and checking that a tap beside the opening does nothing; closes the game in
                                     the middle of the hangar's step, starts it again, checks that the guide resumes at
                                     that step, plays it to its end and closes the game
tools/try/first_run.py --skip        the same as without a choice: the guide skipped at its first tip
tools/try/first_run.py --login-only  logs in, reaches the base and closes the game
tools/try/first_run.py --walk        on a new player that starts built up and past the guide (with --guide: after
                                     the guide, and then again on a built-up player for what the guide's player cannot
                                     reach; with --skip: after the run that skipped the guide, and then again on
                                     a built-up player), taps every button of the home page, each building of the
                                     base, a plot of each kind in the outskirts and each kind of cell of the world map
                                     with its top bar, opens and closes each window, each tab (a tab's own strip
                                     too), the buttons and a tile of each kind of each window and the buttons of each
                                     pop-up that they lead to, with a picture of each named for the window, and last
                                     switches the account and comes back as the same player; a button that did nothing
                                     that the game logs nor changed the screen beyond what moves by itself fails it

It installs what it needs (Xvfb, xdotool, Pillow), starts Xvfb, runs ./play of this checkout with fresh data and
settings folders, and steers by what the game logs on its standard output. Screenshots and the logs go to build/try/.
A step that does not happen in time ends the try with a message that names it, and so does an error in the game's
log.
"""

import argparse
import ctypes
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "build" / "try"

# The game is laid out on a 640 by 960 screen; places on it are in those pixels, from the top left. Where a control
# stands comes from the game's log, by these names.
DESIGN_WIDTH, DESIGN_HEIGHT = 640, 960
PLAY_BUTTON = "uiEnter"
ACCOUNT_BUTTON = "uiUName"
ACCOUNT_FIELD = "account"
PASSWORD_FIELD = "password"
LOGIN_BUTTON = "ug_login"
COMMAND_CENTER = "imgCenter"
UPGRADE_BUTTON = "upgrade"
CAMPAIGN_BUTTON = "uiChapterBtn"
FIRST_CHAPTER = "chapter1"
FIRST_STAGE = "stage1"
ATTACK_BUTTON = "uiFightButton"
CLOSE_BUTTON = "closeButton"
RESULT_CLOSE_BUTTON = "uiCloseButton"
# The window of a battle, which closes with its result.
BATTLE_WINDOW = "fightWindow"
TIP_SKIP_BUTTON = "guideSkip"
QUESTION_CONFIRM_BUTTON = "uiConfirmButton"
NAME_FIELD = "roleNameInput"
NAME_BUTTON = "roleOk"
# What the walk goes through, in this order.
WALK_PARTS = ("home", "base", "world", "switch")
# Buttons of the home page's bars that the walk takes apart from the others, by the names that the log gives them: the
# switch between the base and the world map, which the world's part takes, and the right bar's fold, folded and
# unfolded for the pictures. The switch of account opens the settings.
SWITCH_BUTTON = "uiSwitchBtn"
RIGHT_BAR_FOLD = "mainBtn"
SETTINGS_BUTTON = "uiSetBtn"
# The settings' entry that leaves for the title screen, which the walk takes last, and what else it leaves untapped:
# the same entry, seen first in the settings.
SWITCH_ACCOUNT = "set1"
NOT_TAPPED = {("SystemSetWindow", SWITCH_ACCOUNT)}
# Pop-ups whose buttons the walk leaves, but for the one that closes them: the choice of a server and of a language,
# which lead back to the title screen.
NOT_PRESSED = {"pop-up-from-SystemSetWindow-set2", "pop-up-from-SystemSetWindow-set4"}
# Buttons that send what their field holds, and rightly do nothing while it is empty, as the walk leaves it.
SEND_NOTHING_EMPTY = {("ChatWindow", "chatSend")}
# Controls that rightly do nothing as the walk finds them: an empty cell of the accessories' grid, and the alliance
# badge of one's own base on the world map.
DO_NOTHING = SEND_NOTHING_EMPTY | {("AccessorySystemWindow", "emptyCell"),
                                   ("pop-up-from-world-base", "allianceRelation")}
# Windows whose numbered buttons each lead somewhere else: every entry is tapped.
MENUS = {"SystemSetWindow", "HelpWindow"}
# The buttons of the windows' title bar: the same in every window, they are tapped in the first.
ONCE = {"diamondButton"}
COMMANDER = "Tailwind"
ACCOUNT = "wingman7"
PASSWORD = "tailwind42"
# Boxes (left, top, right, bottom) whose pixels tell what the player has.
WINDOW_TITLE = (150, 7, 493, 57)
CHAPTER_STARS = (486, 79, 614, 117)
FIRST_STAGE_STARS = (36, 246, 157, 286)
COMMANDER_NAME = (145, 5, 290, 30)
# Iron, oil and silicon: at the start they lie above the store's size, so they do not grow by themselves.
STORED_RESOURCES = (129, 79, 500, 111)

# What the game logs at the places that the try waits for.
TITLE_SHOWN = r"^导入UI相关文件$"
TITLE_BUTTONS = r"^<LoginView>: the title screen has buttons at (\S*) of (\d+)x(\d+)$"
LOGGED_IN = r"^<NetManager>: logged in$"
BASE_IN_VIEW = r"^<HomePageBase>: the base is in view$"
BATTLE_STARTS = r"^Battle record "
FIRST_SHOT = r"^<FightWindow>: the first shot is fired$"
BATTLE_WON = r"^<FightResultPanel>: won with (\d) stars$"
BATTLE_LOST = r"^<FightResultPanel>: lost with"
GUIDE_TIP = r"^\t<Guide>: tip (\S+)$"
GUIDE_SAVED_OVER = r"^\t<Guide>: 保存引导索引:\t0$"
GUIDE_STEP = r"^\t<Guide>: step (\d+) starts$"
GUIDE_SAVED = r"^\t<Guide>: 保存引导索引:\t(-?\d+)$"
# Where the finger points once its arrow has come to rest, in the game's pixels from the bottom left of its screen.
GUIDE_POINTS = r"^\t<Guide>: points at (-?\d+),(-?\d+) of (\d+)x(\d+) \((.*)\)$"
GUIDE_VEIL_TAKES = r"^\t<Guide>: the veil takes a touch at"
# A tap that came while a request awaited its reply: the game never hears it. The walk fails on it; the guide may meet
# it where its finger points again at a button whose request is on its way.
INPUT_HELD = r"^<InputMask>: the wait for a reply takes a touch at"
POPUP_SHOWN = r"^<PopUp>: (.+) is shown; (.+)$"
TIP_SHOWN = r"^<PopUp>: guideTipBox is shown;"
RESULT_SHOWN = r"^<PopUp>: fightResult is shown;"
CLOSES_ON_ANY_TAP = "a tap anywhere closes it"
# What a tap that the veil takes must not bring about.
SOMETHING_HAPPENS = (r"^<WindowManager>: (?!\S+ has (?:buttons|other controls) at )"
                     r"|^<PopUp>: .* is shown; (?!it goes by itself)|^\t<Guide>: (step|tip|保存)")
# Errors carry their category ("ResErr", "NetErr"...) before a tab; uncaught ones say so.
LOGGED_ERROR = re.compile(r"^\w*Err\t|SCRIPT ERROR")

WINDOW_OPEN = r"^<WindowManager>: (\S+) is open$"
WINDOW_TABS = r"^<WindowManager>: (\S+) has tabs at ([-\d, ]+) of (\d+)x(\d+)$"
TAB_SELECTED = r"^<SwitchButtonContainer>: tab (\d+) is selected$"
POPUP_NOT_TOAST = r"^<PopUp>: (.+) is shown; (?!it goes by itself)(.+)$"
POPUP_BUTTONS = r"^<PopUp>: (.+) has buttons at (\S*) of (\d+)x(\d+)$"
POPUP_CLOSED = r"^<PopUp>: (.+) is closed$"
WINDOW_CLOSED = r"^<WindowManager>: (\S+) (?:is closed|gives way to \S+)$"
# Where buttons, buildings and cells stand, in the game's pixels from the bottom left of its screen, as x,y=name; what
# the game logs with MORVASK_LOG_CONTROLS set.
WINDOW_BUTTONS = r"^<WindowManager>: (\S+) has buttons at (\S*) of (\d+)x(\d+)$"
# What takes a tap besides the buttons: text fields, and tiles such as the chapters and their stages.
OTHER_CONTROLS = (r"^<(?:WindowManager|PopUp|ListView)>: (?:a list of )?(.+?) has other controls at (\S*) of "
                  r"(\d+)x(\d+)(?:; fields (\S+))?$")
# The same for the page of a tab; the text fields among them are named last.
TAB_OTHERS = r"^<SwitchButtonContainer>: tab (\d+) shows other controls at (\S*) of (\d+)x(\d+)(?:; fields (\S+))?$"
TAB_BUTTONS = r"^<SwitchButtonContainer>: tab (\d+) shows buttons at (\S*) of (\d+)x(\d+)$"
BUILDINGS = r"^<HomePageBase>: buildings at (\S*) of (\d+)x(\d+); beyond reach at (\S*)$"
WORLD_CELLS = r"^<WorldMap>: cells at (\S*) of (\d+)x(\d+)$"
# Where the map shows, for each kind of which none is in reach, the nearest one all the same: at the view's edge or
# under a bar.
WORLD_CELLS_BEYOND_REACH = r"^<WorldMap>: cells beyond reach at (\S*) of (\d+)x(\d+)$"
# The kinds of cell that the map logs, in the order the walk taps them, as its messages name one of them.
WORLD_CELL_KINDS = {"base": "the player's own base", "city": "another player's city", "point": "a resource point",
                    "empty": "an empty cell"}
HOME_VIEW = r"^<HomePageManager>: the (.+) is in view$"
LIST_FILLED = r"^<ListView>: a list of (.+) is filled; buttons at (\S*) of (\d+)x(\d+)$"
NESTED_TABS = r"^<SwitchButtonContainer>: a strip inside a tab has tabs at ([-\d, ]+) of (\d+)x(\d+)$"
PLOTS = r"^<HomePageOutSide>: plots at (\S*) of (\d+)x(\d+); beyond reach at (\S*)$"
WORLD_TOP_BAR = r"^<HomePageManager>: the world map's top bar has buttons at (\S*) of (\d+)x(\d+)$"
# Where the buttons of the home page's bars stand, once a tap has come to rest with no window or pop-up over them.
HOME_BUTTONS = r"^<HomePageManager>: the home page has buttons at (\S*) of (\d+)x(\d+)$"
# What the world map's top bar does besides opening windows.
MAP_GOES = r"^<HomePageManager>: the world map goes to (\d+),(\d+)$"
SMALL_MAP = r"^<WorldMapView>: the small map (is shown|locates a tapped place|is closed)$"
# Where the guide's veil keeps a finger from a control beside the opening, in the pixels of the last pointing.
GUIDE_BESIDE = r"^\t<Guide>: (?:beside it stands (\S+) at (-?\d+),(-?\d+)|nothing beside it takes a tap)$"
# Each release of a finger, numbered, and the moment when what it set off has come to rest: no reply awaited, no
# window or pop-up on its way, no list filling.
TAP_ENDS = r"^<Touch>: tap (\d+) ends at"
TAP_RESTS = r"^<Touch>: tap (\d+) comes to rest$"
# What a tap did besides opening or closing a window or pop-up, as the game logs it: a request to the server, a toast,
# a tab, a switch turned or a tick, portrait or kind chosen, a count or a squad picked (at its limit too), a list filled
# anew, a field that takes the keyboard, a view or the map moved.
REQUEST_SENT = r"^<RequestLane>: a request on channel (\d+) is sent$"
EDITING_BEGAN = r"^editBox evt=>event:began,"
EDITING_ENDED = r"^editBox evt=>event:ended,"
DOINGS = (WINDOW_OPEN, WINDOW_CLOSED, POPUP_SHOWN, r"^<PopUp>: (?!a toast ).+ is closed$", TAB_SELECTED, REQUEST_SENT,
          HOME_VIEW, MAP_GOES, SMALL_MAP, LIST_FILLED, r"^<\w+>: \S+ is (on|off)$",
          r"^<\w+>: the count is \d+$", r"^<\w+>: the squad is \S*$", EDITING_BEGAN)
# Patterns whose first group names the window, pop-up or list whose controls they tell of.
OWNED = {WINDOW_BUTTONS, POPUP_BUTTONS, OTHER_CONTROLS, LIST_FILLED}
# A tap whose doings have not come to rest in this fails the walk.
REST_SECONDS = 90

BUILD_SECONDS = 1800  # a first ./play builds the release programs
STEP_SECONDS = 30
# A login loads the home page's pictures, which takes long on a busy machine.
LOGIN_SECONDS = 90
BATTLE_SECONDS = 180
# The hangar's step, in whose middle the game is closed and started again.
RESTART_STEP = 4


class TryFailed(Exception):
    pass


def changes(one, other):
    """The pixels that differ by more than a shade between two pictures of a box, as a black and white picture."""
    from PIL import ImageChops
    return ImageChops.difference(one, other).convert("L").point(lambda shade: 255 if shade > 40 else 0)


def differ(one, other):
    """Whether two pictures of a box show different things: a pixel that changes by more than a shade."""
    return changes(one, other).getbbox() is not None


def differs_beyond(one, other, moving):
    """Whether two pictures differ outside `moving` (what moves by itself, as `changes` gives it), widened by a few
    pixels for what moves between the pictures that found it."""
    from PIL import ImageChops, ImageFilter
    widened = moving.filter(ImageFilter.MaxFilter(9))
    return ImageChops.subtract(changes(one, other), widened).getbbox() is not None


def window_open(name):
    return rf"^<WindowManager>: {name} is open$"


def window_closed(name):
    return rf"^<WindowManager>: {name} is closed$"


def install_packages():
    command = "source tools/common.sh && install_packages xvfb xdotool python3-pil"
    if subprocess.run(["bash", "-c", command], cwd=ROOT).returncode != 0:
        sys.exit("The try needs Xvfb, xdotool and Pillow, and could not install them.")


class Display:
    """An Xvfb server on a display number that it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        self.log = open(OUT / "xvfb.log", "wb")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise TryFailed(f"Xvfb did not start; see {OUT / 'xvfb.log'}")
        self.name = f":{number}"

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


class Game:
    """One run of ./play, its log and its window."""

    def __init__(self, display, data, config, run, options=()):
        self.display = display
        self.data = data
        self.run = run
        self.log_path = OUT / f"play-{run}.log"
        self.log_file = open(self.log_path, "wb")
        environment = dict(os.environ, DISPLAY=display.name, XDG_DATA_HOME=str(data), XDG_CONFIG_HOME=str(config))
        environment.pop("WAYLAND_DISPLAY", None)
        # Where its controls stand, which the try taps, and each tap's rest, which it waits for.
        environment["MORVASK_LOG_CONTROLS"] = "1"
        # No key ring: the try leaves the player's own alone, and the game asks for the password at every start.
        environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent"
        self.process = subprocess.Popen(["./play", *options], cwd=ROOT, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=self.log_file, stderr=subprocess.STDOUT, start_new_session=True)
        self.read_to = 0
        self.last_tap = self.taps_read_to = self.tap_start = 0
        self.window = None
        self.frame = None

    def lines(self):
        """The lines that the game has written whole."""
        text = self.log_path.read_text(errors="replace")
        return text[:text.rfind("\n") + 1].splitlines()

    def wait_for(self, pattern, step, seconds=STEP_SECONDS, unless=None):
        """Waits for a line logged after the last one waited for, and returns its match."""
        deadline = time.monotonic() + seconds
        while True:
            lines = self.lines()
            for number in range(self.read_to, len(lines)):
                if unless and re.search(unless, lines[number]):
                    raise TryFailed(f"{step}: the game logged '{lines[number]}'")
                match = re.search(pattern, lines[number])
                if match:
                    self.read_to = number + 1
                    return match
            if self.process.poll() is not None:
                raise TryFailed(f"{step}: ./play ended with {self.process.returncode}; see {self.log_path}")
            if time.monotonic() > deadline:
                raise TryFailed(f"{step}: the game did not log '{pattern}' within {seconds} s; see {self.log_path}")
            time.sleep(0.1)

    def tap_to_rest(self, point, step, seconds=REST_SECONDS):
        """Taps, and waits until the game has logged the tap's end and then that what it set off has come to rest;
        gives the lines logged between the two, which are the tap's doing, and keeps in `tap_start` where in the log
        they begin. An error in the log ends the wait."""
        return self.act_to_rest(lambda: self.tap(point), step, seconds)

    def drag_to_rest(self, start, end, step, seconds=REST_SECONDS):
        """As tap_to_rest, for a drag: its rest comes once what it dragged has glided to a stop."""
        return self.act_to_rest(lambda: self.drag(start, end), step, seconds)

    def act_to_rest(self, act, step, seconds):
        lines = self.lines()
        last = max((int(found.group(1)) for line in lines[self.taps_read_to:]
                    if (found := re.search(TAP_ENDS, line))), default=self.last_tap)
        self.last_tap, self.taps_read_to = last, len(lines)
        begin = len(lines)
        act()
        deadline = time.monotonic() + seconds
        ends = None
        while True:
            lines = self.lines()
            for number in range(begin, len(lines)):
                line = lines[number]
                if LOGGED_ERROR.search(line):
                    raise TryFailed(f"{step}: the game logged '{line}'")
                if re.search(INPUT_HELD, line):
                    raise TryFailed(f"{step}: a tap was lost: '{line}'")
                if ends is None:
                    if (found := re.search(TAP_ENDS, line)) and int(found.group(1)) > last:
                        ends = number, int(found.group(1))
                elif (found := re.search(TAP_RESTS, line)) and int(found.group(1)) >= ends[1]:
                    self.read_to = self.taps_read_to = number + 1
                    self.last_tap, self.tap_start = ends[1], ends[0] + 1
                    return lines[ends[0] + 1:number]
            begin = len(lines)
            if self.process.poll() is not None:
                raise TryFailed(f"{step}: ./play ended with {self.process.returncode}; see {self.log_path}")
            if time.monotonic() > deadline:
                raise TryFailed(f"{step}: the tap {'came to no rest' if ends else 'never reached the game'} within "
                                f"{seconds} s; see {self.log_path}")
            time.sleep(0.05)

    def wait_for_any(self, patterns, step, seconds=STEP_SECONDS):
        """Waits for a line logged after the last one waited for that one of the named patterns matches, and returns
        that name and the match. An error in the log ends the wait."""
        deadline = time.monotonic() + seconds
        while True:
            lines = self.lines()
            for number in range(self.read_to, len(lines)):
                if LOGGED_ERROR.search(lines[number]):
                    raise TryFailed(f"{step}: the game logged '{lines[number]}'")
                for name, pattern in patterns.items():
                    match = re.search(pattern, lines[number])
                    if match:
                        self.read_to = number + 1
                        return name, match
            if self.process.poll() is not None:
                raise TryFailed(f"{step}: ./play ended with {self.process.returncode}; see {self.log_path}")
            if time.monotonic() > deadline:
                raise TryFailed(f"{step}: the game logged none of {list(patterns)} within {seconds} s; see "
                                f"{self.log_path}")
            time.sleep(0.1)

    def wait_for_places(self, pattern, step, owner=None, needs=(), seconds=STEP_SECONDS):
        """Waits for a line that tells where controls stand (of `owner`, for a pattern whose first group names it), with
        every name in `needs` among them, and gives them by name."""
        deadline = time.monotonic() + seconds
        while True:
            match = self.wait_for(pattern, step, max(0.1, deadline - time.monotonic()), unless=LOGGED_ERROR)
            groups = match.groups()
            if pattern in OWNED:
                if owner is not None and groups[0] != owner:
                    continue
                groups = groups[1:]
            found = dict(places(*groups[:3]))
            if all(name in found for name in needs):
                return found

    def last_places(self, pattern, step, owner=None, needs=()):
        """Where controls stood as the game last logged them (as wait_for_places), with every name in `needs`."""
        for line in reversed(self.lines()):
            if not (match := re.search(pattern, line)):
                continue
            groups = match.groups()
            if pattern in OWNED:
                if owner is not None and groups[0] != owner:
                    continue
                groups = groups[1:]
            found = dict(places(*groups[:3]))
            if all(name in found for name in needs):
                return found
        raise TryFailed(f"{step}: the game did not log where {', '.join(needs) or 'its controls'} stand")

    def close_button(self, window):
        """Where the window's close button stands, as the window logged it."""
        for pattern in (WINDOW_BUTTONS, LIST_FILLED):
            try:
                return self.last_places(pattern, f"closing {window}", window, [CLOSE_BUTTON])[CLOSE_BUTTON]
            except TryFailed:
                pass
        raise TryFailed(f"{window} did not log where its close button stands")

    def drag(self, start, end):
        x, y = self.place(start)
        to_x, to_y = self.place(end)
        arguments = ["mousemove", "--window", self.window, str(x), str(y), "sleep", "0.1", "mousedown", "1"]
        for part in range(1, 11):
            arguments += ["mousemove", "--window", self.window, str(round(x + (to_x - x) * part / 10)),
                          str(round(y + (to_y - y) * part / 10)), "sleep", "0.03"]
        xdotool(self.display, *arguments, "sleep", "0.3", "mouseup", "1")

    def pass_by(self, seconds):
        """Lets the game go on for a while and waits for nothing that it logs meanwhile; errors still fail the try at
        its end."""
        time.sleep(seconds)
        self.read_to = len(self.lines())

    def lines_since_waited(self):
        return self.lines()[self.read_to:]

    def find_window(self):
        self.window = xdotool(self.display, "search", "--name", "^Morvask$").split()[0]
        geometry = dict(line.split("=") for line in
                        xdotool(self.display, "getwindowgeometry", "--shell", self.window).split())
        self.frame = tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def place(self, point):
        x, y, width, height = self.frame
        return round(point[0] * width / DESIGN_WIDTH), round(point[1] * height / DESIGN_HEIGHT)

    def tap(self, point):
        x, y = self.place(point)
        xdotool(self.display, "mousemove", "--window", self.window, str(x), str(y), "sleep", "0.1",
                "mousedown", "1", "sleep", "0.08", "mouseup", "1")

    def type(self, text, field):
        """Types into the named field once it has taken the keyboard: text input starts in the frame that handles the
        tap, and on a busy machine that frame may come after the first keys, which would be lost, as they never are
        for a person's hand."""
        self.wait_for(rf"^editBox evt=>event:began,target:{field}$", f"the {field} field to take the keys",
                      unless=LOGGED_ERROR)
        xdotool(self.display, "type", "--delay", "60", text)

    def picture(self, box=None):
        from PIL import ImageGrab
        x, y, width, height = self.frame
        shot = ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=self.display.name)
        if box is None:
            return shot
        left, top = self.place(box[:2])
        right, bottom = self.place(box[2:])
        return shot.crop((left, top, right, bottom))

    def screenshot(self, name):
        path = OUT / f"{name}.png"
        self.picture().save(path)
        print(f"  screenshot {path.relative_to(ROOT)}")

    def wait_for_picture(self, box, step, differs_from=None, seconds=STEP_SECONDS):
        """Waits until the box has held still for a second (and, if given, differs from that picture), and returns
        it."""
        deadline = time.monotonic() + seconds
        last, still_since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.picture(box)
            if last is None or differ(now, last):
                last, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= 1 and (differs_from is None or differ(now, differs_from)):
                return now
            time.sleep(0.1)
        raise TryFailed(f"{step}: the screen did not settle{' on a change' if differs_from else ''} in {seconds} s")

    def close(self, step):
        """Closes the window as a window manager's close button would, and waits for ./play to end."""
        close_window(self.display, int(self.window))
        try:
            code = self.process.wait(STEP_SECONDS)
        except subprocess.TimeoutExpired:
            raise TryFailed(f"{step}: the game was still running {STEP_SECONDS} s after its window was closed")
        self.log_file.close()
        shutil.copy(self.data / "morvask" / "devserver" / "log", OUT / f"devserver-{self.run}.log")
        if code != 0:
            raise TryFailed(f"{step}: ./play ended with {code}; see {self.log_path}")
        with open(self.data / "morvask" / "devserver" / "lock", "rb") as lock:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                raise TryFailed(f"{step}: the development server still runs after the game closed")

    def kill(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait()

    def errors(self):
        return [line for line in self.lines() if LOGGED_ERROR.search(line)]


def xdotool(display, *arguments):
    result = subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display.name),
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise TryFailed(f"xdotool {' '.join(arguments)}: {result.stderr.strip()}")
    return result.stdout


def close_window(display, window):
    """Sends the window the WM_DELETE_WINDOW message that a window manager sends when its close button is pressed."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    connection = x11.XOpenDisplay(display.name.encode())
    if not connection:
        raise TryFailed(f"cannot open the display {display.name}")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x11.XFlush(connection)
    x11.XCloseDisplay(connection)


def step(text):
    print(f"- {text}", flush=True)


def box_around(point, width, height):
    return point[0] - width // 2, point[1] - height // 2, point[0] + width // 2, point[1] + height // 2


def log_in(game, run, account):
    """As a guest, or on an account whose password it types: a new one in the first run, the one of the first run in
    the second, which the game remembers by name."""
    step("the title screen")
    game.wait_for(TITLE_SHOWN, "the title screen", BUILD_SECONDS, unless=LOGGED_ERROR)
    game.find_window()
    title = game.wait_for_places(TITLE_BUTTONS, "the title screen's buttons", needs=[PLAY_BUTTON, ACCOUNT_BUTTON])
    game.screenshot(f"{run}-1-title")
    if account and run == 1:
        step(f"a new account, {ACCOUNT}")
        game.tap(title[ACCOUNT_BUTTON])
        what = "the account dialog"
    elif account:
        step(f"Play, and {ACCOUNT}'s password")
        game.tap(title[PLAY_BUTTON])
        what = "the password's question"
    else:
        step("Play as a guest")
        game.tap(title[PLAY_BUTTON])
    if account:
        buttons = game.wait_for_places(POPUP_BUTTONS, what, needs=[LOGIN_BUTTON])
        fields = game.wait_for_places(OTHER_CONTROLS, f"the fields of {what}", needs=[ACCOUNT_FIELD, PASSWORD_FIELD])
        if run == 1:
            game.tap(fields[ACCOUNT_FIELD])
            game.type(ACCOUNT, ACCOUNT_FIELD)
        game.tap(fields[PASSWORD_FIELD])
        game.type(PASSWORD, PASSWORD_FIELD)
        game.screenshot(f"{run}-1-account")
        game.tap(buttons[LOGIN_BUTTON])
    game.wait_for(LOGGED_IN, "the login", LOGIN_SECONDS, unless=LOGGED_ERROR)
    game.wait_for(BASE_IN_VIEW, "the base after the login", LOGIN_SECONDS, unless=LOGGED_ERROR)
    game.screenshot(f"{run}-2-base")


def open_command_center(game):
    step("the Command Center")
    # Where the base stood when the last tap came to rest, or after the login.
    centre = game.last_places(BUILDINGS, "the Command Center", needs=[COMMAND_CENTER])[COMMAND_CENTER]
    game.tap(centre)
    buttons = game.wait_for_places(WINDOW_BUTTONS, "the Command Center's window", "BuildingWindow",
                                   needs=[UPGRADE_BUTTON])
    return game.wait_for_picture(WINDOW_TITLE, "the Command Center's window"), buttons


def open_chapter(game):
    campaign = game.last_places(HOME_BUTTONS, "the campaign's button", needs=[CAMPAIGN_BUTTON])[CAMPAIGN_BUTTON]
    game.tap(campaign)
    game.wait_for(window_open("AllCampaignWindow"), "the campaign", unless=LOGGED_ERROR)
    # The chapters come into the list one by one after the window has opened.
    chapter = game.wait_for_places(OTHER_CONTROLS, "the first chapter's tile", "AllCampaignWindow",
                                   needs=[FIRST_CHAPTER])[FIRST_CHAPTER]
    game.tap(chapter)
    game.wait_for(window_open("CampaignInfoWindow"), "the first chapter", unless=LOGGED_ERROR)
    stages = game.wait_for_places(OTHER_CONTROLS, "the first chapter's stages", "CampaignInfoWindow",
                                  needs=[FIRST_STAGE])
    return (game.wait_for_picture(CHAPTER_STARS, "the first chapter's stars"),
            game.wait_for_picture(FIRST_STAGE_STARS, "the first stage's stars"), stages[FIRST_STAGE])


def back_to_base(game, *windows):
    for name in windows:
        game.tap(game.close_button(name))
        game.wait_for(window_closed(name), f"closing the {name}", unless=LOGGED_ERROR)


def name_the_commander(game, picture):
    """Once the commander's window is open: types the name and takes it."""
    taken = game.wait_for_places(WINDOW_BUTTONS, "the commander's window", "CreatePlayerWindow", needs=[NAME_BUTTON])
    field = game.wait_for_places(OTHER_CONTROLS, "the commander's name field", "CreatePlayerWindow",
                                 needs=[NAME_FIELD])
    step(f"naming the commander {COMMANDER}")
    game.tap(field[NAME_FIELD])
    game.type(COMMANDER, NAME_FIELD)
    game.screenshot(picture)
    game.tap(taken[NAME_BUTTON])


def skip_the_guide(game):
    """Skips the beginners' guide at its first tip, which still asks for the commander's name."""
    step("the beginners' guide, skipped at its first tip")
    game.wait_for(GUIDE_TIP, "the guide's first tip", unless=LOGGED_ERROR)
    game.wait_for(TIP_SHOWN, "the guide's first tip", unless=LOGGED_ERROR)
    skip = game.wait_for_places(POPUP_BUTTONS, "the skip on the guide's tip", "guideTipBox",
                                needs=[TIP_SKIP_BUTTON])[TIP_SKIP_BUTTON]
    game.screenshot("1-2-guide-tip")
    game.tap(skip)
    game.wait_for(POPUP_SHOWN, "the question whether to skip", unless=LOGGED_ERROR)
    confirm = game.wait_for_places(POPUP_BUTTONS, "the question whether to skip",
                                   needs=[QUESTION_CONFIRM_BUTTON])[QUESTION_CONFIRM_BUTTON]
    game.screenshot("1-2-guide-skip")
    game.tap(confirm)
    game.wait_for(GUIDE_TIP, "the question of the commander's name", unless=LOGGED_ERROR)
    game.wait_for(TIP_SHOWN, "the question of the commander's name", unless=LOGGED_ERROR)
    game.tap((DESIGN_WIDTH // 2, DESIGN_HEIGHT // 2))
    game.wait_for(window_open("CreatePlayerWindow"), "the commander's window", unless=LOGGED_ERROR)
    name_the_commander(game, "1-2-commander")
    # The guide saves its end before the window has gone; the name's tap comes to rest once the base stands alone.
    game.wait_for(GUIDE_SAVED_OVER, "the guide's end", unless=LOGGED_ERROR)
    game.wait_for(window_closed("CreatePlayerWindow"), "the name taken", unless=LOGGED_ERROR)
    game.wait_for(TAP_RESTS, "the base after the name", unless=LOGGED_ERROR)
    game.screenshot("1-2-named")


class Guide:
    """Plays the beginners' guide as a new player does: reads each tip and taps it away, taps only where the finger
    points, fights the battles it leads into and names the commander. Where the finger first points in a step, it taps
    a control beside the opening first (the one that the game names as nearest, else the far corner) and checks that
    the veil takes that tap and nothing comes of it."""

    def __init__(self, game, run):
        self.game = game
        self.run = run
        self.step = None
        self.pointers = 0
        # The control that the finger pointed at last, which names a pop-up that the game logs without a name.
        self.pointed = "here"
        self.saves = []
        self.steps = []
        # What each tap beside an opening pressed.
        self.beside = []

    def picture(self, what):
        self.game.screenshot(f"{self.run}-guide-{self.step or 0:02}-{self.pointers:02}-{what}")

    def play(self, stop_at=None):
        """Plays until the guide ends, or, with `stop_at`, until the finger points for the second time in that step:
        in its middle, with a window open."""
        patterns = {"step": GUIDE_STEP, "tip": GUIDE_TIP, "points": GUIDE_POINTS, "saved": GUIDE_SAVED,
                    "won": BATTLE_WON, "lost": BATTLE_LOST, "name": window_open("CreatePlayerWindow"),
                    "pop-up": POPUP_SHOWN}
        while True:
            kind, match = self.game.wait_for_any(patterns, f"the guide after step {self.step}", BATTLE_SECONDS)
            if kind == "step":
                number = int(match.group(1))
                if self.step is not None and number != self.step + 1:
                    raise TryFailed(f"the guide went from step {self.step} to step {number}")
                self.step, self.pointers = number, 0
                self.steps.append(number)
                step(f"the guide's step {number}")
            elif kind == "tip":
                self.game.wait_for(TIP_SHOWN, f"the tip {match.group(1)}", unless=LOGGED_ERROR)
                self.picture(f"tip-{match.group(1)}")
                self.game.tap((DESIGN_WIDTH // 2, DESIGN_HEIGHT // 2))
            elif kind == "points":
                self.pointers += 1
                self.pointed = match.group(5) or "here"
                x, y, width, height = (int(match.group(number)) for number in range(1, 5))
                point = (x * DESIGN_WIDTH / width, (height - y) * DESIGN_HEIGHT / height)
                beside = self.game.wait_for(GUIDE_BESIDE, f"the control beside the opening in step {self.step}",
                                            unless=LOGGED_ERROR)
                if stop_at == self.step and self.pointers == 2:
                    self.picture(f"points-{self.pointed}")
                    return
                if self.pointers == 1:
                    control = beside.group(1) and (beside.group(1), (int(beside.group(2)) * DESIGN_WIDTH / width,
                                                                     (height - int(beside.group(3))) * DESIGN_HEIGHT
                                                                     / height))
                    moved = [number for number, line in enumerate(self.tap_beside(point, control))
                             if re.search(GUIDE_POINTS, line)]
                    if moved:
                        # The finger moved during the tap beside (its control was still on its way): read where it
                        # points now, and tap there.
                        self.game.read_to = self.game.tap_start + moved[-1]
                        continue
                time.sleep(0.2)  # the floating tip fades in, for the picture; nothing waits on it
                self.picture(f"points-{self.pointed}")
                if self.pointed_again():
                    # The finger moved meanwhile (it points anew when a toast over its control goes): the tap goes
                    # where it points now, once.
                    continue
                self.game.tap(point)
            elif kind == "saved":
                self.saves.append(int(match.group(1)))
                if self.saves[-1] == 0:
                    return self.check_saves()
            elif kind == "won":
                self.game.wait_for(RESULT_SHOWN, "the battle's result", unless=LOGGED_ERROR)
                close = self.game.wait_for_places(POPUP_BUTTONS, "the battle's result", "fightResult",
                                                  needs=[RESULT_CLOSE_BUTTON])[RESULT_CLOSE_BUTTON]
                self.picture(f"won-{match.group(1)}-stars")
                self.game.tap(close)
            elif kind == "pop-up" and match.group(2) == CLOSES_ON_ANY_TAP:
                # Where the guide leaves the player to read something, the rewards of a task most often.
                content = match.group(1)
                self.picture(f"pop-up-from-{self.pointed}" if content == "a pop-up" else
                             f"pop-up-{content.replace(' ', '-')}")
                self.game.tap((DESIGN_WIDTH // 2, DESIGN_HEIGHT // 2))
            elif kind == "lost":
                raise TryFailed(f"step {self.step} of the guide lost its battle")
            elif kind == "name":
                name_the_commander(self.game, f"{self.run}-guide-{self.step:02}-name")

    def pointed_again(self):
        """Whether the finger has pointed again since the pointing last read, within the same step and tip."""
        for line in self.game.lines_since_waited():
            if re.search(GUIDE_POINTS, line):
                return True
            if re.search(GUIDE_STEP, line) or re.search(GUIDE_TIP, line) or re.search(GUIDE_SAVED, line):
                return False
        return False

    def tap_beside(self, point, control):
        """Taps the control beside the opening, given as (name, point), or without one the corner farthest from the
        opening: the veil takes the tap, and nothing comes of it by the time the tap has come to rest. Gives the lines
        that the tap's while logged."""
        if control:
            what, place = control
        else:
            what = "the far corner"
            place = (DESIGN_WIDTH - 30 if point[0] < DESIGN_WIDTH / 2 else 30,
                     DESIGN_HEIGHT - 30 if point[1] < DESIGN_HEIGHT / 2 else 30)
        self.beside.append(what)
        lines = self.game.tap_to_rest(place, f"a tap on {what} beside the opening in step {self.step}")
        if not any(re.search(GUIDE_VEIL_TAKES, line) for line in lines):
            raise TryFailed(f"in step {self.step} the veil did not take a tap on {what} beside the opening")
        for line in lines:
            if re.search(SOMETHING_HAPPENS, line):
                raise TryFailed(f"a tap on {what} beside the opening in step {self.step} led to '{line}'")
        return lines

    def check_saves(self):
        """Each save lies ahead of the last, and the guide ends past its last step, then at nothing."""
        ahead = self.saves[:-1]
        if ahead != sorted(set(ahead)) or ahead[-2:] != [15, 16]:
            raise TryFailed(f"the guide saved the steps {self.saves}")


def play_the_guide_to_the_restart(game):
    step("the beginners' guide, played as the finger points")
    guide = Guide(game, 1)
    guide.play(stop_at=RESTART_STEP)
    step(f"taps beside the openings pressed: {', '.join(guide.beside)}")
    if guide.steps != list(range(1, RESTART_STEP + 1)):
        raise TryFailed(f"the guide ran the steps {guide.steps}")
    if guide.saves[-1:] != [RESTART_STEP]:
        raise TryFailed(f"before the restart the guide saved {guide.saves}, not step {RESTART_STEP} last")
    step(f"closing the game in the middle of step {RESTART_STEP}")


def play_the_guide_from_the_restart(game):
    log_in(game, 2, ACCOUNT)
    step(f"the guide resumes at step {RESTART_STEP}")
    guide = Guide(game, 2)
    first = int(game.wait_for(GUIDE_STEP, "the guide after the restart", unless=LOGGED_ERROR).group(1))
    if first != RESTART_STEP:
        raise TryFailed(f"after the restart the guide began at step {first}, not at step {RESTART_STEP}")
    game.read_to -= 1
    guide.play()
    step(f"taps beside the openings pressed: {', '.join(guide.beside)}")
    if guide.steps != list(range(RESTART_STEP, 16)):
        raise TryFailed(f"after the restart the guide ran the steps {guide.steps}")
    # The last step points at the campaign, whose chapters open as the guide ends.
    game.wait_for(window_open("AllCampaignWindow"), "the chapters after the guide", unless=LOGGED_ERROR)
    # The chapters come into the list one by one after the window has opened, and fade in: the picture shows them.
    game.wait_for_places(OTHER_CONTROLS, "the first chapter after the guide", "AllCampaignWindow",
                         needs=[FIRST_CHAPTER])
    Walk.settle()
    game.screenshot("2-guide-over")
    back_to_base(game, "AllCampaignWindow")


def skipping_run(game):
    log_in(game, 1, ACCOUNT)
    skip_the_guide(game)
    step("upgrading the Command Center")
    level_before, buttons = open_command_center(game)
    game.screenshot("1-3-command-center")
    game.tap(buttons[UPGRADE_BUTTON])
    level_after = game.wait_for_picture(WINDOW_TITLE, "the upgrade finishing", differs_from=level_before, seconds=90)
    game.screenshot("1-4-upgraded")
    back_to_base(game, "BuildingWindow")

    step("the first campaign battle")
    *stars_before, first_stage = open_chapter(game)
    game.screenshot("1-5-chapter")
    game.tap(first_stage)
    attack = game.wait_for_places(WINDOW_BUTTONS, "the squad for the first stage", "ArmyWindow",
                                  needs=[ATTACK_BUTTON])[ATTACK_BUTTON]
    game.screenshot("1-6-squad")
    game.tap(attack)
    game.wait_for(BATTLE_STARTS, "the battle's start", unless=LOGGED_ERROR)
    game.wait_for(FIRST_SHOT, "the battle's first shot", BATTLE_SECONDS, unless=LOGGED_ERROR)
    game.screenshot("1-7-battle")
    stars = game.wait_for(BATTLE_WON, "winning the battle", BATTLE_SECONDS, unless=BATTLE_LOST).group(1)
    # The panel has opened whole, its stars and emblem in.
    game.wait_for(RESULT_SHOWN, "the battle's result", unless=LOGGED_ERROR)
    close = game.wait_for_places(POPUP_BUTTONS, "the battle's result", "fightResult",
                                 needs=[RESULT_CLOSE_BUTTON])[RESULT_CLOSE_BUTTON]
    game.screenshot("1-8-won")
    step(f"won with {stars} stars")
    game.tap(close)
    game.wait_for(window_closed("fightWindow"), "the chapter after the battle", unless=LOGGED_ERROR)
    stars_after = (
        game.wait_for_picture(CHAPTER_STARS, "the chapter's stars after the battle", differs_from=stars_before[0]),
        game.wait_for_picture(FIRST_STAGE_STARS, "the first stage's stars after the battle",
                              differs_from=stars_before[1]))
    game.screenshot("1-9-chapter-after")
    back_to_base(game, "CampaignInfoWindow", "AllCampaignWindow")
    resources = game.wait_for_picture(STORED_RESOURCES, "the resources after the battle")
    game.screenshot("1-10-base-after")
    return level_before, level_after, stars_after, resources


def skipping_second_run(game, level_before, level_after, stars_after, resources):
    log_in(game, 2, ACCOUNT)
    step("checking what stayed")
    if differ(game.wait_for_picture(STORED_RESOURCES, "the resources after the restart"), resources):
        raise TryFailed("after the restart the iron, oil and silicon differ from what they were at the close")
    level, _ = open_command_center(game)
    game.screenshot("2-3-command-center")
    if not differ(level, level_before) or differ(level, level_after):
        raise TryFailed("after the restart the Command Center's level is not the one it was upgraded to")
    back_to_base(game, "BuildingWindow")
    *stars, _ = open_chapter(game)
    game.screenshot("2-4-chapter")
    if any(differ(box, after) for box, after in zip(stars, stars_after)):
        raise TryFailed("after the restart the first chapter's stars are not those that the battle won")
    back_to_base(game, "CampaignInfoWindow", "AllCampaignWindow")


class Walk:
    """Taps every button of the home page, each building of the base, each plot of the outskirts and each kind of cell
    of the world map with its top bar, opens what each leads to, the tabs (those inside a tab too), buttons and pop-ups
    of each window and the buttons of each pop-up, takes a picture of each, named for the window, and closes it again;
    last, it switches the account and comes back as the same player. Where buttons, buildings and cells stand comes
    from the game's log, which tells of them as they show; what a tap led to is what the game logged between that
    tap's end and its coming to rest."""

    OPENS = {"window": WINDOW_OPEN, "pop-up": POPUP_NOT_TOAST, "view": HOME_VIEW}
    # The buttons of windows that the home page opens are tapped, and of those that they open, and so on to this
    # depth; deeper windows only get their picture and their tabs.
    BUTTON_DEPTH = 3

    def __init__(self, game, log_in_again, after=None, prefix=""):
        """`after`, a walk before this one, whose windows and pop-ups are not walked again; `prefix` starts the names
        of the pictures."""
        self.game = game
        self.log_in_again = log_in_again
        self.prefix = prefix
        self.seen = {}
        self.walked = set(after.walked) if after else set()
        self.walked_pop_ups = set(after.walked_pop_ups) if after else set()
        self.walked_before = set(self.walked), set(self.walked_pop_ups)
        self.led_nowhere = []
        # Buttons that opened nothing, judged by what the game logged of them, and those judged by the screen.
        self.by_log = 0
        self.by_picture = []
        self.tiles_tapped = []
        self.gone = []
        self.toasts = []
        self.closing_buttons = []
        self.closing_pop_up = []
        self.unreached = []
        self.unpressed = []
        self.taps = 0
        self.tracked_to = 0
        self.stack = []
        self.pop_ups = []
        self.held = []
        # For each pop-up in `held`, the way that opens it again.
        self.ways = []
        self.once_tapped = set()
        # The tab that each open window shows, as (number, place), as the walk last chose it.
        self.tab_shown = {}
        self.outcome = None
        self.view = "base"

    def picture(self, name):
        # A tile named for its picture names the picture's file without its ending, which would stand doubled.
        name = re.sub(r"[/\\\s]", "_", re.sub(r"\.(png|jpg)\b", "", name))
        taken, number = name, 1
        while name in self.seen:
            number += 1
            name = f"{taken}-{number}"
        self.seen[name] = True
        self.game.screenshot(self.prefix + name)

    def tap(self, point, what):
        """Taps, and gives the lines of what the tap set off once the game has logged that it came to rest. A field
        that the tap gave the keyboard gives it back at the Return key, as a player closes the keyboard: else the next
        tap (a Save below the field) would only close it."""
        self.taps += 1
        lines = self.game.tap_to_rest(point, what)
        began = [index for index, line in enumerate(lines) if re.search(EDITING_BEGAN, line)]
        if began and not any(re.search(EDITING_ENDED, line) for line in lines[began[-1]:]):
            xdotool(self.game.display, "key", "--window", self.game.window, "Return")
            self.game.wait_for(EDITING_ENDED, f"the keyboard given back after {what}", unless=LOGGED_ERROR)
        return lines

    def track(self):
        """Follows the log: which windows stand open, in order, which pop-ups, and which view of the home page is
        shown."""
        lines = self.game.lines()
        for line in lines[self.tracked_to:]:
            if found := re.search(POPUP_NOT_TOAST, line):
                self.pop_ups.append([found.group(1), found.group(2), []])
            elif found := re.search(POPUP_BUTTONS, line):
                for pop_up in reversed(self.pop_ups):
                    if pop_up[0] == found.group(1):
                        pop_up[2] = places(*found.groups()[1:])
                        break
            elif found := re.search(POPUP_CLOSED, line):
                names = [pop_up[0] for pop_up in self.pop_ups]
                if found.group(1) in names:
                    del self.pop_ups[len(names) - 1 - names[::-1].index(found.group(1))]
            elif found := re.search(WINDOW_OPEN, line):
                self.stack.append(found.group(1))
            elif (found := re.search(WINDOW_CLOSED, line)) and found.group(1) in self.stack:
                del self.stack[len(self.stack) - 1 - self.stack[::-1].index(found.group(1))]
                if found.group(1) not in self.stack:
                    self.tab_shown.pop(found.group(1), None)
            elif found := re.search(HOME_VIEW, line):
                self.view = found.group(1)
        self.tracked_to = len(lines)

    def walk(self, parts=WALK_PARTS):
        started = time.monotonic()
        if "home" in parts:
            self.home_page()
        if "base" in parts:
            self.base()
        if "world" in parts:
            self.world()
        if "switch" in parts:
            self.switch_account()
        step(f"the walk took {time.monotonic() - started:.0f} s: {self.taps} taps, {len(self.seen)} pictures, "
             f"{len(self.walked - self.walked_before[0])} windows' and "
             f"{len(self.walked_pop_ups - self.walked_before[1])} pop-ups' buttons")
        print(f"  windows walked: {', '.join(sorted(self.walked - self.walked_before[0]))}")
        step(f"buttons that opened nothing: {self.by_log} did what the game logged, {len(self.by_picture)} changed "
             f"only the screen")
        for what, names in (("answered with a toast", self.toasts), ("closed their window", self.closing_buttons),
                            ("closed their pop-up", self.closing_pop_up), ("changed only the screen", self.by_picture),
                            ("gone before their tap", self.gone),
                            ("tiles tapped", self.tiles_tapped)):
            if names:
                print(f"  {what}: {', '.join(names)}")
        # A button that leads nowhere is a fault of its feature, and one out of reach is a fault of the walk.
        faults = [f"{what}: {', '.join(names)}" for what, names in (
            ("led nowhere", self.led_nowhere), ("not reached", self.unreached),
            ("left unpressed, their pop-up gone", self.unpressed)) if names]
        if faults:
            raise TryFailed("the walk left buttons behind:\n  " + "\n  ".join(faults))

    def home_buttons(self):
        """Where the buttons of the home page's bars stand, as the game logged last at a tap's rest."""
        for line in reversed(self.game.lines()):
            if found := re.search(HOME_BUTTONS, line):
                return places(*found.groups())
        raise TryFailed("the game did not log where the home page's buttons stand")

    def home_button(self, name):
        found = dict(self.home_buttons())
        if name not in found:
            raise TryFailed(f"the home page shows no {name}: {list(found)}")
        return found[name]

    def drag_bottom_bar(self):
        """Drags the bottom bar from its last button in sight to its first, which brings the rest into sight."""
        buttons = [(name, point) for name, point in self.home_buttons() if name != SWITCH_BUTTON]
        if not buttons:
            raise TryFailed("the home page shows no bottom bar")
        # The bottom bar's buttons stand lowest on the screen.
        low = max(point[1] for _, point in buttons)
        row = [point[0] for _, point in buttons if point[1] > low - 30]
        self.taps += 1
        self.game.drag_to_rest((min(max(row), DESIGN_WIDTH - 40), low), (min(row), low), "the bottom bar dragged")

    def home_page(self):
        """Each button of the home page's bars, where the log says it stands at the last tap's rest; then the right
        bar folded and unfolded, and the bottom bar dragged to bring the rest of its buttons into sight."""
        step("every button of the home page")
        self.close_pop_ups()
        pressed, seen, apart = set(), set(), {SWITCH_BUTTON, RIGHT_BAR_FOLD}
        folded, drags = False, 0
        while True:
            in_sight = self.home_buttons()
            seen.update(name for name, _ in in_sight)
            to_press = [(name, point) for name, point in in_sight
                        if name not in pressed and name not in apart]
            if to_press:
                name, point = to_press[0]
                pressed.add(name)
                self.press(name, point)
            elif not folded:
                folded = True
                # The right bar folds away and comes back.
                for picture in ("home-right-bar-folded", "home-right-bar-unfolded"):
                    self.tap(self.home_button(RIGHT_BAR_FOLD), f"the right bar's fold, {picture}")
                    self.picture(picture)
            elif drags < 3 and (not drags or seen - pressed - apart):
                # Again when a window that a button opened has put the bar back.
                drags += 1
                self.drag_bottom_bar()
                self.picture("home-bottom-bar-dragged")
            else:
                break
        self.unreached += sorted(seen - pressed - apart)

    def press(self, button, point, inside=None, depth=0, view="base"):
        """Taps a button and walks what it opens; in a window, a button that opens nothing gets a picture of the
        window as it then stands. Gives False when the window that the button stood in has gone. A button of the home
        page (`inside` None) leaves the home page in `view`."""
        self.close_pop_ups()
        before = self.before_tap() if inside else None
        lines = self.tap(point, f"the {inside or 'home page'}'s {button} button")
        patterns = dict(self.OPENS)
        if inside:
            patterns["closed"] = window_closed(inside)
        else:
            patterns.update({"map": MAP_GOES, "small map": SMALL_MAP})
        opened = outcome_of(lines, patterns, toasts=True)
        self.outcome = opened[0] if opened else None
        if opened and opened[0] in ("map", "small map"):
            self.world_map_moved(button, point, opened)
            return self.restore(view)
        if not opened:
            if inside:
                self.settle()
                if (inside, button) not in DO_NOTHING:
                    self.judge(before, lines, f"{inside} {button}", inside)
                self.picture(f"{inside}-{button}")
            elif not self.logged_doing(lines):
                self.led_nowhere.append(button)
            return self.still_on_top(inside) if inside else self.restore(view)
        kind, match, at = opened
        if kind not in ("view", "toast"):
            step(f"{inside + ' ' if inside else ''}{button}: {match.group(1) if kind != 'closed' else 'closed'}")
        if kind == "closed":
            self.closing_buttons.append(f"{inside} {button}")
        elif kind == "view":
            self.view_shown(match.group(1), f"{inside + '-' if inside else ''}{button}", lines)
        elif kind == "window":
            self.window(match.group(1), button, lines, at, depth)
        elif kind == "toast":
            self.toasts.append(f"{inside} {button}" if inside else button)
            if not inside:
                self.picture(f"toast-from-{button}")
        else:
            self.pop_up(match.group(1), f"{inside}-{button}" if inside else button, match.group(2),
                        pop_up_buttons(match.group(1), lines[at:]), opener=point, depth=depth + 1)
        return self.still_on_top(inside) if inside else self.restore(view)

    def world_map_moved(self, button, point, outcome):
        """A button of the world map's top bar that moves the map, or shows the small map: a picture of each of the
        small map's states, until it is closed again."""
        kind, match, _ = outcome
        for _ in range(3):
            step(f"{button}: {'the map goes to ' + ','.join(match.groups()) if kind == 'map' else 'the small map ' + match.group(1)}")
            if kind == "map" or match.group(1) == "is closed":
                break
            self.picture(f"home-world-map-{button}-{match.group(1).replace(' ', '-')}")
            again = outcome_of(self.tap(point, f"the {button} button again"), {"small map": SMALL_MAP})
            if not again:
                raise TryFailed(f"the {button} button did nothing to the small map")
            kind, match, _ = again
        else:
            raise TryFailed(f"the small map stayed after three taps on {button}")
        if kind == "map":
            self.picture(f"home-world-map-{button}")

    def view_shown(self, view, button, lines):
        """A button that leads to another view of the home page: its picture, the outskirts' plots, and back to the
        base."""
        step(f"{button}: the {view}")
        self.view = view
        self.game.pass_by(1.5)  # for the picture only: the view's parts and its toast come in
        self.picture(f"home-{view.replace(' ', '-')}-from-{button}")
        if view == "outside area":
            self.outskirts(lines)

    def close_pop_ups(self, button="late", depth=None):
        """Closes the pop-ups that came late, after the tap that brought them had come to rest, or that came with a
        window (then `button` names them, and their buttons are pressed to that depth); not those whose buttons the
        walk is pressing."""
        self.track()
        while late := [pop_up for pop_up in self.pop_ups if not any(pop_up is held for held in self.held)]:
            content, closing, buttons = late[-1]
            if button == "late":
                print(f"  {content} came late")
            self.pop_up(content, button, closing, buttons, depth=self.BUTTON_DEPTH + 1 if depth is None else depth)
            self.track()

    def still_on_top(self, window):
        """Closes what a button inside the window left open above it; False when the window itself has gone."""
        self.close_pop_ups()
        if window not in self.stack:
            return False
        while self.stack[-1] != window:
            self.close(self.stack[-1])
            self.track()
        return True

    def restore(self, view="base"):
        """Back to that view of the home page with no window open, whatever a button of the home page led to."""
        self.close_pop_ups()
        for window in reversed(self.stack):
            self.close(window)
        self.track()
        if self.stack:
            raise TryFailed(f"windows stayed open after their close buttons: {self.stack}")
        for _ in range(2):
            if self.view == view:
                return True
            lines = self.tap(self.home_button(SWITCH_BUTTON), f"the switch from the {self.view} towards the {view}")
            switched = outcome_of(lines, {"view": HOME_VIEW})
            if not switched:
                raise TryFailed(f"the switch button left the {self.view} in view")
            self.view = switched[1].group(1)
            self.close_pop_ups()
        if self.view != view:
            raise TryFailed(f"the switch button did not lead back to the {view}")
        return True

    def window(self, window, button, lines, at, depth):
        """Its picture, then each of its tabs (and those of a strip inside a tab) and, not too deep, the buttons of
        each; a window seen before only gets a picture when the home page opened it. `lines` are those of the tap that
        opened it, whose line `at` says so."""
        opened_at = self.game.tap_start
        self.settle()
        following = lines[at + 1:] + self.game.lines_since_waited()
        if window in self.seen or window in self.walked:
            if depth == 0:
                self.picture(f"{window}-from-{button}")
            return self.close(window)
        # The window's own strip first, then those inside its tab as they stand once it is open.
        strips = [places(found.group(2), found.group(3), found.group(4), named=False) for line in following
                  if (found := re.search(WINDOW_TABS, line)) and found.group(1) == window]
        tabs = strips[0] if strips else []
        inner = [(tab_places, shown_tab) for tab_places, (_, shown_tab) in zip(strips[1:], nested_strips(lines))]
        buttons = []
        for line in following:
            if (found := re.search(WINDOW_BUTTONS, line)) and found.group(1) == window:
                buttons = places(found.group(2), found.group(3), found.group(4))
                break
        shown = [int(found.group(1)) for line in lines[:at] if (found := re.search(TAB_SELECTED, line))]
        # The window's own strip selects its tab first; a strip inside its page follows.
        shown = shown[0] if shown else 1
        if shown <= len(tabs):
            self.tab_shown[window] = shown, tabs[shown - 1]
        self.close_pop_ups(f"{window}-opening", depth + 1)
        self.picture(window)
        walks = depth < self.BUTTON_DEPTH
        if walks:
            self.walked.add(window)
        tapped = set()
        tiles = self.tiles_in(window, [line for line in following if (found := re.search(OTHER_CONTROLS, line))
                                       and found.group(1) == window])
        if walks and not (self.tap_buttons(window, buttons, tapped, depth, opened_at) and
                          self.tap_tiles(window, tiles, tapped, depth, opened_at)):
            return
        if not self.inner_tabs(window, f"tab{shown}", inner, tapped, depth, walks):
            return
        for number, tab in enumerate(tabs, start=1):
            if number == shown:
                continue
            # A second try, should a pop-up that came late have taken the first tap.
            for _ in range(2):
                self.close_pop_ups()
                lines = self.tap(tab, f"{window}'s tab {number}")
                before = self.game.tap_start
                selected = outcome_of(lines, {"tab": TAB_SELECTED, **self.OPENS}, toasts=True)
                if selected:
                    break
            else:
                # A button or tile of the window may have chosen this tab already (a card's chat leads to the private
                # one): then the tap rightly does nothing, and the page stands as that choice showed it.
                logged = self.game.lines()
                chosen = [(index, int(found.group(1))) for index in range(opened_at, len(logged))
                          if (found := re.search(TAB_SELECTED, logged[index]))]
                if not chosen or chosen[-1][1] != number:
                    raise TryFailed(f"{window}'s tab {number} took no tap")
                print(f"  {window}'s tab {number} was chosen already")
                before = chosen[-1][0]
                lines = logged[before:]
                selected = ("tab", None, 0)
            kind, match, at = selected
            if kind in ("tab", "toast"):
                self.tab_shown[window] = number, tab
            if kind == "toast":
                self.toasts.append(f"{window} tab{number}")
            if kind == "pop-up":
                self.pop_up(match.group(1), f"{window}-tab{number}", match.group(2),
                            pop_up_buttons(match.group(1), lines[at:]), opener=tab, depth=depth + 1)
                continue
            if kind == "window":
                # A tab that leads to another window.
                self.window(match.group(1), f"{window}-tab{number}", lines, at, depth + 1)
                if not self.still_on_top(window):
                    return
                continue
            page = [found for line in lines if (found := re.search(TAB_BUTTONS, line))]
            self.settle()
            self.picture(f"{window}-tab{number}")
            if walks and page and not self.tap_buttons(window, places(*page[-1].groups()[1:]), tapped, depth, before):
                return
            if walks and not self.tap_tiles(window, self.tiles_in(window, lines, TAB_OTHERS), tapped, depth, before):
                return
            if not self.inner_tabs(window, f"tab{number}", nested_strips(lines), tapped, depth, walks):
                return
        self.close(window)

    def inner_tabs(self, window, outer, strips, tapped, depth, walks):
        """The tabs of each strip that the page of the window's tab `outer` holds, given as (places, the tab shown),
        with the buttons of each; False when the window has gone."""
        for strip, shown in strips:
            for number, tab in enumerate(strip, start=1):
                if number == shown:
                    continue
                self.close_pop_ups()
                tab_lines = self.tap(tab, f"{window}'s {outer}, its tab {number}")
                selected = outcome_of(tab_lines, {"tab": TAB_SELECTED, **self.OPENS}, toasts=True)
                if not selected:
                    self.unreached.append(f"{window}-{outer}-{number}")
                    continue
                if selected[0] != "tab":
                    self.pop_up_or_window(selected, f"{window}-{outer}-{number}", tab_lines, tab, depth)
                    if not self.still_on_top(window):
                        return False
                    continue
                page = [found for found_line in tab_lines if (found := re.search(TAB_BUTTONS, found_line))]
                self.settle()
                self.picture(f"{window}-{outer}-{number}")
                since = self.game.tap_start
                if walks and page and not self.tap_buttons(window, places(*page[-1].groups()[1:]), tapped, depth,
                                                           since):
                    return False
                if walks and not self.tap_tiles(window, self.tiles_in(window, tab_lines, TAB_OTHERS), tapped, depth,
                                                since):
                    return False
        return True

    def pop_up_or_window(self, opened, button, lines, point, depth):
        kind, match, at = opened
        if kind == "pop-up":
            self.pop_up(match.group(1), button, match.group(2), pop_up_buttons(match.group(1), lines[at:]),
                        opener=point, depth=depth + 1)
        elif kind == "window":
            self.window(match.group(1), button, lines, at, depth + 1)
        elif kind == "view":
            self.view_shown(match.group(1), button, lines)

    def tap_buttons(self, window, buttons, tapped, depth, since):
        """Each of the window's buttons that has not been tapped under its name, then those of rows that a list of the
        window added later; one row of a list stands for all. False when the window has gone."""
        buttons = list(buttons)
        while buttons or (buttons := self.filled_rows(window, since, tapped)):
            name, point = buttons.pop(0)
            if name in tapped or (window, name) in NOT_TAPPED or name == "closeButton" or name in self.once_tapped:
                continue
            tapped.add(name)
            if not self.still_shows(window, name, since):
                # Its row went with what an earlier button did (a friend blocked leaves the friends' list).
                self.gone.append(f"{window} {name}")
                continue
            # Numbered buttons of one kind (a reward's tiles, a row's slots): once one has led to no window, the
            # others of its kind are left.
            kind = re.sub(r"[\d_]+$", "", name) if window not in MENUS else name
            if kind != name and ("kind", kind) in tapped:
                continue
            if name in ONCE:
                self.once_tapped.add(name)
            nowhere = len(self.led_nowhere)
            if not self.press(name, point, inside=window, depth=depth + 1):
                return False
            if kind != name and self.retries_kind(kind, nowhere, tapped):
                continue
            if kind != name and self.outcome != "window":
                tapped.add(("kind", kind))
        return True

    def tap_tiles(self, window, tiles, tapped, depth, since):
        """Each kind of the window's tiles once (a chapter, a stage, a record, a switch), where the window or its list
        last logged them since `since` (a row that folds out moves those below it), else where `tiles` has them; one
        that led nowhere gives way once to the next of its kind. False when the window has gone."""
        while True:
            current = self.latest_tiles(window, since)
            current = tiles if current is None else current
            name, point = next(((name, point) for name, point in current if name not in tapped
                                and ("tile", tile_kind(name)) not in tapped), (None, None))
            if name is None:
                return True
            tapped.add(name)
            kind = tile_kind(name)
            self.tiles_tapped.append(f"{window} {name}")
            nowhere = len(self.led_nowhere)
            if not self.press(name, point, inside=window, depth=depth + 1):
                return False
            if not self.retries_kind(kind, nowhere, tapped):
                tapped.add(("tile", kind))

    @staticmethod
    def tiles_in(owner, lines, pattern=OTHER_CONTROLS):
        """The tiles that the last line of `lines` that tells of other controls gives (their own pattern's), without
        the text fields among them and the layer of the window or pop-up itself, which a tap beside it may close."""
        found = [match for line in lines if (match := re.search(pattern, line))]
        if not found:
            return []
        text, width, height, fields = found[-1].groups()[-4:]
        fields = set((fields or "").split(","))
        return [(name, point) for name, point in places(text, width, height) if name not in fields and name != owner
                and not (name == "button" and abs(point[0] - DESIGN_WIDTH / 2) < 2
                         and abs(point[1] - DESIGN_HEIGHT / 2) < 2)]

    def latest_tiles(self, window, since):
        """The tiles of the window as it or its list logged them last since that line; none when it logged its buttons
        last with no tiles after them; None when it logged neither."""
        for line in reversed(self.game.lines()[since:]):
            if (found := re.search(OTHER_CONTROLS, line)) and found.group(1) == window:
                return self.tiles_in(window, [line])
            if (found := re.search(WINDOW_BUTTONS, line)) and found.group(1) == window:
                return []
        return None

    def still_shows(self, window, name, since):
        """Whether the window, as it logged its buttons last since that line (at each tap's rest with nothing over
        it), still shows a button of that name."""
        for line in reversed(self.game.lines()[since:]):
            if (found := re.search(WINDOW_BUTTONS, line)) and found.group(1) == window:
                return name in dict(places(*found.groups()[1:]))
        return True

    def filled_rows(self, window, since, tapped):
        """The buttons not yet tapped of the window's lists, as they stood when each was last filled."""
        found = {}
        for line in self.game.lines()[since:]:
            if (filled := re.search(LIST_FILLED, line)) and filled.group(1) == window:
                found.update((name, point) for name, point in places(*filled.groups()[1:]) if name not in tapped)
        return [(name, point) for name, point in found.items()
                if (window, name) not in NOT_TAPPED and name != "closeButton" and name not in self.once_tapped]

    def retries_kind(self, kind, nowhere, tried):
        """Whether a numbered button that led nowhere gives way to the next of its kind, once: the choice that it
        stands for may have been made already (the portrait in use), which shows nothing new. `tried` keeps the
        kinds retried."""
        if len(self.led_nowhere) == nowhere or ("retried", kind) in tried:
            return False
        tried.add(("retried", kind))
        print(f"  {self.led_nowhere.pop()} changed nothing; the next of its kind is tried")
        return True

    def before_tap(self):
        """Two pictures of the screen a moment apart, before a tap: what differs between them moves by itself."""
        first = self.game.picture()
        time.sleep(0.3)
        return first, self.game.picture()

    def controls_moved(self, owner, lines, buttons=WINDOW_BUTTONS):
        """Whether the window (or, with `buttons` POPUP_BUTTONS, the pop-up) logged its buttons and tiles at the tap's
        rest elsewhere than it logged them last before the tap: a row folded or gone, a list that moved, a button that
        a choice made available."""
        def where(among):
            found = {}
            for line in among:
                for kind, pattern in (("buttons", buttons), ("tiles", OTHER_CONTROLS)):
                    if (match := re.search(pattern, line)) and match.group(1) == owner:
                        found[kind] = match.group(2)
            return found

        after = where(lines)
        return bool(after) and after != {kind: where_before for kind, where_before in
                                         where(self.game.lines()[:self.game.tap_start]).items() if kind in after}

    def logged_doing(self, lines):
        """The first line of a tap's that tells of something that it did, or None."""
        return next((line for line in lines if any(re.search(pattern, line) for pattern in DOINGS)), None)

    def judge(self, before, lines, button, window=None, pop_up=None):
        """Whether a button that opened nothing led somewhere: by what the game logged of its doing (a request, a
        toast, a tab, a switch, a count, a list filled anew, or, in `window` or the pop-up of the content `pop_up`,
        its controls standing elsewhere at the tap's rest than at the rest before); where the log tells of nothing, by
        the screen, which must have changed since `before` (from `before_tap`) outside what moves by itself before and
        after the tap: a choice made on the screen alone (a tile picked, a page turned)."""
        if (self.logged_doing(lines) or (window and self.controls_moved(window, lines))
                or (pop_up and self.controls_moved(pop_up, lines, POPUP_BUTTONS))):
            self.by_log += 1
            return
        from PIL import ImageChops
        first, last = before
        after = self.game.picture()
        time.sleep(0.4)
        moving = ImageChops.lighter(changes(first, last), changes(after, self.game.picture()))
        if differs_beyond(last, after, moving):
            self.by_picture.append(button)
        else:
            self.led_nowhere.append(button)

    @staticmethod
    def settle():
        # For the picture only: rows fade in after they come, and many pages never hold still (figures, timers).
        time.sleep(0.6)

    def close(self, window):
        """By its close button, once the pop-ups over it are closed, and again once those that came meanwhile are
        (a draw's prize, say). The back key closes no window off a phone. A battle has no close button: it is
        watched to its end and its result closed."""
        if window == BATTLE_WINDOW:
            return self.sit_out_battle()
        for attempt in range(2):
            self.close_pop_ups()
            lines = self.tap(self.game.close_button(window), f"closing {window}")
            if outcome_of(lines, {"closed": window_closed(window)}):
                if attempt:
                    print(f"  {window} closed only at the second tap")
                self.track()
                return
        raise TryFailed(f"{window} stayed open at two taps on its close button")

    def sit_out_battle(self):
        """A battle that a squad's attack started: a picture of it under way, and the result's close once it is
        over, which leads back to the window that the attack came from."""
        step("a battle, watched to its end")
        # From its opening on, which may lie before the last tap's rest.
        lines = self.game.lines()
        self.game.read_to = max((number for number, line in enumerate(lines)
                                 if re.search(window_open(BATTLE_WINDOW), line)), default=self.game.read_to)
        self.game.wait_for(FIRST_SHOT, "the battle's first shot", BATTLE_SECONDS, unless=LOGGED_ERROR)
        self.picture(BATTLE_WINDOW)
        kind, _ = self.game.wait_for_any({"won": BATTLE_WON, "lost": BATTLE_LOST}, "the battle's end", BATTLE_SECONDS)
        self.game.wait_for(RESULT_SHOWN, "the battle's result", unless=LOGGED_ERROR)
        close = self.game.wait_for_places(POPUP_BUTTONS, "the battle's result", "fightResult",
                                          needs=[RESULT_CLOSE_BUTTON])[RESULT_CLOSE_BUTTON]
        self.picture(f"{BATTLE_WINDOW}-{kind}")
        lines = self.tap(close, "closing the battle's result")
        if not outcome_of(lines, {"closed": window_closed(BATTLE_WINDOW)}):
            raise TryFailed("the battle's result stayed at its close")
        self.track()

    def pop_up(self, content, button, closing, buttons=None, opener=None, depth=0):
        """Its picture, then, the first time it shows and not too deep, each of its buttons (one of a kind) and what
        each leads to, opening it again the way it came when a button closed it; last it is closed, by the button that
        does the least. `opener` is the tap that opened it, or the way to it: (place, the pop-up that it lies on, or
        None for the window or view) for each tap from the window or view under it."""
        name = f"pop-up-from-{button.removeprefix('pop-up-from-')}" if content == "a pop-up" else content
        self.picture(name if name not in self.seen else f"{name}-from-{button}")
        buttons = list(buttons or [])
        closer = closing_tap(name, closing, buttons)
        # Those that read as a close go first: what the others do may keep the pop-up from showing again the same
        # way (a question answered, a march sent), while a close leaves things as they were, and should one take
        # more than its pop-up away, the way back opens that too.
        others = sorted(((label, point) for label, point in buttons if point != closer and label != "closeButton"),
                        key=lambda button: not re.search("cancel|close", button[0], re.IGNORECASE))
        # Its tiles (a look to pick, a prize to read) come after the closes: most leave the pop-up open.
        closes = [button for button in others if re.search("cancel|close", button[0], re.IGNORECASE)]
        tiles = [tile for tile in self.pop_up_tiles(content) if tile[0] not in dict(buttons)]
        others = closes + tiles + others[len(closes):]
        if not others or name in self.walked_pop_ups or name in NOT_PRESSED or depth > self.BUTTON_DEPTH:
            return self.close_pop_up(content, name, closer)
        self.walked_pop_ups.add(name)
        self.tiles_tapped += [f"{name} {label}" for label, _ in tiles]
        way = opener if isinstance(opener, list) else [(opener, None)] if opener else None
        is_open, kinds, view, stack_under = True, set(), self.view, list(self.stack)
        # The tab of the window under it that it was opened from, and where the log stood then.
        under = [self.tab_shown.get(stack_under[-1]) if stack_under else None, len(self.game.lines())]
        labels = {label for label, _ in buttons}
        self.held.append(None)
        self.ways.append(way)
        self.hold(content)
        try:
            for label, point in others:
                kind = re.sub(r"[\d_]+$", "", label)
                if kind in kinds:
                    continue
                if not is_open:
                    if not (buttons := self.reopen(content, name, way, labels, view, stack_under, under)):
                        self.unpressed.append(f"{name} {label}")
                        continue
                    point = dict(buttons).get(label, point)
                    is_open = True
                    self.hold(content)
                elif label in labels and self.held[-1]:
                    # Where the pop-up logged its buttons last, at the rest of the tap before.
                    now = dict(self.held[-1][2])
                    if label not in now:
                        # Gone, or no longer to be pressed, with what an earlier button chose.
                        self.gone.append(f"{name} {label}")
                        continue
                    point = now[label]
                kinds.add(kind)
                nowhere = len(self.led_nowhere)
                self.press_in_pop_up(content, name, label, point, depth, stack_under)
                if kind != label and self.retries_kind(kind, nowhere, kinds):
                    kinds.discard(kind)
                # What the button led to may have closed it too (a question's yes, say).
                self.track()
                is_open = self.holds_open()
            if not is_open and closing == "its buttons close it":
                # The close itself, which a button that led on left untried.
                if buttons := self.reopen(content, name, way, labels, view, stack_under, under):
                    closer, is_open = closing_tap(name, closing, buttons), True
                    self.hold(content)
        finally:
            self.held.pop()
            self.ways.pop()
        if is_open:
            self.close_pop_up(content, name, closer)

    def pop_up_tiles(self, content):
        """The tiles of the pop-up that showed last with that content, as it logged them when it showed."""
        lines = self.game.lines()
        shown = max((number for number, line in enumerate(lines)
                     if (found := re.search(POPUP_SHOWN, line)) and found.group(1) == content), default=None)
        if shown is None:
            return []
        for line in lines[shown:]:
            if (found := re.search(OTHER_CONTROLS, line)) and found.group(1) == content:
                return self.tiles_in(content, [line])
        return []

    def hold(self, content):
        """Marks the pop-up that shows with that content last as the one whose buttons are pressed, which no close of
        late pop-ups closes."""
        self.track()
        for pop_up in reversed(self.pop_ups):
            if pop_up[0] == content:
                self.held[-1] = pop_up
                return

    def holds_open(self):
        """Whether the pop-up whose buttons are pressed still shows."""
        return any(pop_up is self.held[-1] for pop_up in self.pop_ups)

    def press_in_pop_up(self, content, name, label, point, depth, stack_under):
        """Taps a button of an open pop-up and follows where it leads; gives whether the pop-up is still open."""
        before = self.before_tap()
        lines = self.tap(point, f"the pop-up {name}'s {label} button")
        self.track()
        is_closed = not self.holds_open()
        later = lines
        opened = outcome_of(later, self.OPENS, toasts=True)
        led_to = opened[1].group(1) if opened and opened[0] != "toast" else "closed it" if is_closed else "stays"
        step(f"pop-up {name} {label}: {led_to}")
        if not opened:
            if is_closed:
                self.closing_pop_up.append(f"{name} {label}")
            else:
                self.settle()
                if (name, label) not in DO_NOTHING:
                    self.judge(before, lines, f"{name} {label}", pop_up=content)
                self.picture(f"{name}-{label}")
            return not is_closed
        kind, match, at = opened
        if kind == "toast":
            self.toasts.append(f"{name} {label}")
        elif kind == "window" and not is_closed:
            # A window under the pop-up that stays: its picture, and it is closed.
            self.settle()
            self.picture(f"{match.group(1)}-from-{name}-{label}")
            held, self.held[-1] = self.held[-1], None
            self.close(match.group(1))
            self.held[-1] = held
        else:
            # The way to what it opened passes through this pop-up, opened again its own way if it has gone.
            way = self.ways[-1] + [(point, self.held[-1])] if self.ways[-1] else None
            self.pop_up_or_window(opened, f"{name}-{label}", later, way, depth)
        if is_closed:
            # What the button led to goes again, back to the windows that stood under the pop-up.
            self.track()
            while len(self.stack) > len(stack_under):
                self.close(self.stack[-1])
                self.track()
        return not is_closed

    def reopen(self, content, name, way, labels, view, stack_under, under=None):
        """Opens the pop-up again the way it came, from the last pop-up on that way that still shows, or else from the
        view and windows that stood under it, brought back when a button of the home page's pop-up led to another
        view, and the tab of the window under it that it came from (`under`, with where the log stood then), chosen
        again when one of its buttons chose another (a card's chat turns to the private one); gives its buttons when
        it shows again with the same buttons, else None, and what came instead is closed. Pop-ups on the way that show
        again take the place of the old ones, for those pressing their buttons."""
        self.close_pop_ups()
        if not way:
            return None
        start = next((index for index in range(len(way) - 1, 0, -1)
                      if any(pop_up is way[index][1] for pop_up in self.pop_ups)), 0)
        if start == 0 and self.view != view and not stack_under and not self.stack:
            self.restore(view)
        if start == 0 and (self.view != view or self.stack != stack_under):
            return None
        if start == 0 and stack_under and under:
            if not self.choose_tab_again(stack_under[-1], *under):
                return None
            under[1] = len(self.game.lines())
        for index in range(start, len(way)):
            lines = self.tap(way[index][0], f"opening the pop-up {name} again")
            self.track()
            shown = next((found.group(1) for line in lines if (found := re.search(POPUP_NOT_TOAST, line))), None)
            if index + 1 < len(way):
                # A pop-up on the way.
                again = next((pop_up for pop_up in reversed(self.pop_ups) if pop_up[0] == shown), None)
                if not again:
                    break
                old = way[index + 1][1]
                self.held[:] = [again if held is old else held for held in self.held]
                for other in [way, *self.ways]:
                    if other:
                        other[:] = [(place, again if pop_up is old else pop_up) for place, pop_up in other]
                continue
            if shown == content:
                buttons = pop_up_buttons(content, lines)
                if {label for label, _ in buttons} == labels:
                    return buttons
                print(f"  {name} came again with other buttons")
        self.close_pop_ups()
        return None

    def choose_tab_again(self, window, tab, since):
        """Chooses the window's tab `tab` (number, place) again when a tab was chosen since that line of the log, as
        a player goes back to where a pop-up came from; gives whether the window shows it."""
        if tab is None or not any(re.search(TAB_SELECTED, line) for line in self.game.lines()[since:]):
            return True
        number, place = tab
        lines = self.tap(place, f"{window}'s tab {number} again")
        self.track()
        chosen = outcome_of(lines, {"tab": TAB_SELECTED, **self.OPENS})
        # A tab already shown takes its tap and does nothing.
        if chosen and (chosen[0] != "tab" or int(chosen[1].group(1)) != number):
            print(f"  {window}'s tab {number} led elsewhere when chosen again")
            self.close_pop_ups()
            return False
        self.tab_shown[window] = tab
        return True

    def close_pop_up(self, content, name, closer):
        lines = self.tap(closer, f"closing the pop-up {name}")
        if not outcome_of(lines, {"closed": rf"^<PopUp>: {re.escape(content)} is closed$"}):
            raise TryFailed(f"the pop-up {name} stayed at the tap that should close it")
        self.track()

    def base(self):
        """Taps each building where the log says a tap reaches it, and drags the base to bring the others there."""
        step("the buildings of the base")
        tapped, drags = set(), {}
        while True:
            # As the base stood at the last tap's rest, which logs it.
            found = next((match for line in reversed(self.game.lines()) if (match := re.search(BUILDINGS, line))),
                         None)
            if not found:
                raise TryFailed("the game did not log where its buildings stand")
            in_reach = places(*found.groups()[:3])
            beyond = places(found.group(4), *found.groups()[1:3])
            to_tap = [(name, point) for name, point in in_reach if name not in tapped]
            if to_tap:
                name, point = to_tap[0]
                tapped.add(name)
                self.press(f"building-{name}", point)
                continue
            far = [(name, point) for name, point in beyond if name not in tapped and drags.get(name, 0) < 3]
            if not far:
                break
            name, (x, y) = far[0]
            drags[name] = drags.get(name, 0) + 1
            # Brought towards the middle of the base's strip, at most half a screen at a time.
            shift = (max(-250, min(250, 320 - x)), max(-300, min(300, 480 - y)))
            start = (320 - shift[0] / 2, 480 - shift[1] / 2)
            self.taps += 1
            lines = self.game.drag_to_rest(start, (start[0] + shift[0], start[1] + shift[1]), f"a drag towards {name}")
            # The base logs where its buildings stand each time it comes to rest; a glide after the release ends the
            # drag's rest, and its line comes last.
            if not any(re.search(BUILDINGS, line) for line in lines):
                raise TryFailed(f"the base did not log its buildings at the rest of a drag towards {name}")
        self.unreached += [f"building-{name}" for name, _ in places(found.group(4), *found.groups()[1:3])
                           if name not in tapped]

    def outskirts(self, lines):
        """One plot of each kind (a plant of each sort, an empty one, a closed one) where the log says a tap reaches
        it, with what it opens, dragging the outskirts to bring a kind that lies beyond reach there; last the portal
        back to the base."""
        step("the plots of the outskirts")
        found = [match for line in lines + self.game.lines_since_waited() if (match := re.search(PLOTS, line))]
        if not found:
            raise TryFailed("the outskirts did not log where their plots stand")
        # As the outskirts stood when they last logged with a tap's reach: a window over them takes it all.
        plots = found[-1]
        kind_of = lambda name: re.sub(r"\d+$", "", name)
        kinds, drags = set(), {}
        while True:
            in_reach = places(*plots.groups()[:3])
            to_tap = [(name, point) for name, point in in_reach if name != "toBase" and kind_of(name) not in kinds]
            if to_tap:
                name, point = to_tap[0]
                kinds.add(kind_of(name))
                self.press(f"plot-{name}", point, view="outside area")
                continue
            beyond = places(plots.group(4), *plots.groups()[1:3])
            far = [(name, point) for name, point in beyond
                   if name != "toBase" and kind_of(name) not in kinds and drags.get(name, 0) < 3]
            # Back to the portal once every kind has been tapped.
            if not far and "toBase" not in dict(in_reach):
                far = [(name, point) for name, point in beyond if name == "toBase" and drags.get(name, 0) < 3]
            if not far:
                break
            name, point = far[0]
            drags[name] = drags.get(name, 0) + 1
            plots = self.drag_outskirts(name, point)
        self.unreached += [f"plot-{name}" for name, _ in places(plots.group(4), *plots.groups()[1:3])
                           if kind_of(name) not in kinds and name != "toBase"]
        portal = dict(places(*plots.groups()[:3])).get("toBase")
        if not portal:
            self.unreached.append("plot-toBase")
            return
        lines = self.tap(portal, "the outskirts' portal to the base")
        back = outcome_of(lines, {"view": HOME_VIEW})
        if not back or back[1].group(1) != "base":
            raise TryFailed("the outskirts' portal did not lead back to the base")
        self.view = "base"

    def drag_outskirts(self, name, point):
        """Drags the outskirts to bring that plot towards the middle, at most half a screen at a time, and gives where
        their plots stand at the drag's rest."""
        x, y = point
        shift = (max(-250, min(250, 320 - x)), max(-300, min(300, 480 - y)))
        start = (320 - shift[0] / 2, 480 - shift[1] / 2)
        self.taps += 1
        lines = self.game.drag_to_rest(start, (start[0] + shift[0], start[1] + shift[1]), f"a drag towards {name}")
        found = [match for line in lines if (match := re.search(PLOTS, line))]
        if not found:
            raise TryFailed(f"the outskirts did not log their plots at the rest of a drag towards {name}")
        return found[-1]

    def world(self):
        """The world map: its picture, then the player's own base, another's city, a resource point and an empty cell
        where the log says a tap reaches them, each with what it opens, and the buttons of its top bar; then back to
        the base."""
        step("the world map")
        self.restore()
        lines = self.tap(self.home_button(SWITCH_BUTTON), "the switch to the world map")
        if not outcome_of(lines, {"view": r"^<HomePageManager>: the world map is in view$"}):
            raise TryFailed("the switch button did not lead to the world map")
        self.view = "world map"
        bar = [match for line in lines if (match := re.search(WORLD_TOP_BAR, line))]
        # The switch's tap rests once the cells in view have come and the map has logged where they stand, as it
        # does at each reply.
        found = [match for line in lines if (match := re.search(WORLD_CELLS, line))]
        self.settle()  # for the picture only: the cells fade in
        self.picture("home-world-map")
        cells = dict(places(*found[-1].groups())) if found else {}
        for kind, named in WORLD_CELL_KINDS.items():
            # Where the map last logged its cells: what a cell led to may have moved it.
            cells = self.world_cells(cells)
            if kind not in cells:
                cells = self.drag_map_to(kind, cells)
            if kind not in cells:
                self.unreached.append(f"world-{kind}")
                continue
            self.close_pop_ups()
            lines = self.tap(cells[kind], f"{named} on the world map")
            opened = outcome_of(lines, {"window": WINDOW_OPEN, "pop-up": POPUP_NOT_TOAST})
            if not opened:
                self.led_nowhere.append(f"world-{kind}")
                continue
            step(f"world {kind}: {opened[1].group(1)}")
            self.pop_up_or_window(opened, f"world-{kind}", lines, cells[kind], -1)
            self.restore("world map")
        if bar:
            for name, point in places(*bar[-1].groups()):
                self.press(f"world-bar-{name}", point, view="world map")
        else:
            self.unreached.append("world-top-bar")
        self.restore()

    def world_cells(self, cells):
        """The cells of the world map as it logged them last, or else `cells`."""
        for line in reversed(self.game.lines()):
            if found := re.search(WORLD_CELLS, line):
                return dict(places(*found.groups()))
        return cells

    # How a player looks around the world map for a kind of cell not in reach: drags of about two cells each way,
    # which end where they began.
    MAP_DRAGS = ((260, 0), (-260, 0), (-260, 0), (260, 0), (0, 260), (0, -260), (0, -260), (0, 260))

    # Where the map brings a cell that it has glimpsed, in the design screen's pixels: the middle of the map's view.
    MAP_MIDDLE = (320, 480)
    # The longest drag that keeps clear of the bars above and below the map.
    LONGEST_MAP_DRAG = 400
    # How a player looks farther: drags of three cells each, in a square that widens around where the map stood, to
    # about a dozen cells each way.
    LOOK_STEP = 390
    LOOK_TURNS = ((1, 0), (0, 1), (-1, 0), (0, -1))
    LOOK_RINGS = 4

    def drag_map_to(self, kind, cells):
        """Drags the world map until a cell of that kind is in reach (the nearest may lie under a bar), and gives the
        cells as the map logged them then. Where one shows at the view's edge or under a bar without being in reach,
        it is dragged to the middle, as a player drags towards what was glimpsed; where none shows after the short
        drags, the player looks farther around."""
        for shift in (None, *self.MAP_DRAGS):
            if shift:
                self.drag_map(shift, f"the world map dragged towards {WORLD_CELL_KINDS[kind]}")
                cells = self.world_cells(cells)
                if kind in cells:
                    step(f"the world map dragged by {shift[0]},{shift[1]} to {WORLD_CELL_KINDS[kind]}")
                    return cells
            if found := self.drag_to_glimpsed(kind):
                return found
        return self.look_around(kind, cells)

    def drag_to_glimpsed(self, kind):
        """Where a cell of that kind shows beyond reach, drags it to the middle of the view, and gives the cells as
        the map logged them then if that brought it in reach, else None."""
        glimpsed = self.glimpse(kind)
        if not glimpsed:
            return None
        shift = tuple(max(-self.LONGEST_MAP_DRAG, min(self.LONGEST_MAP_DRAG, middle - at))
                      for middle, at in zip(self.MAP_MIDDLE, glimpsed))
        self.drag_map(shift, f"the world map dragged to {WORLD_CELL_KINDS[kind]} that showed beyond reach")
        cells = self.world_cells({})
        if kind not in cells:
            return None
        step(f"the world map dragged by {shift[0]:.0f},{shift[1]:.0f} to {WORLD_CELL_KINDS[kind]} that showed beyond "
             f"reach at {glimpsed[0]:.0f},{glimpsed[1]:.0f}")
        return cells

    def look_around(self, kind, cells):
        """Drags the world map farther, in a widening square, until a cell of that kind is in reach or shows beyond
        reach, when it is dragged in, and gives the cells as the map logged them then."""
        moved = [0, 0]
        # Legs of 1, 1, 2, 2, ... drags; the last, as long as the one before, closes the square's far side.
        for turn in range(4 * self.LOOK_RINGS + 1):
            across, down = self.LOOK_TURNS[turn % 4]
            for _ in range(min(turn // 2 + 1, 2 * self.LOOK_RINGS)):
                shift = (across * self.LOOK_STEP, down * self.LOOK_STEP)
                self.drag_map(shift, f"the world map dragged farther towards {WORLD_CELL_KINDS[kind]}")
                moved = [moved[0] + shift[0], moved[1] + shift[1]]
                cells = self.world_cells(cells)
                if kind in cells:
                    step(f"the world map dragged by {moved[0]},{moved[1]} in all to {WORLD_CELL_KINDS[kind]}")
                    return cells
                if found := self.drag_to_glimpsed(kind):
                    return found
        return cells

    def drag_map(self, shift, step):
        """Drags the world map by `shift` through the middle of its view and gives the drag's lines."""
        start = (320 - shift[0] / 2, 500 - shift[1] / 2)
        self.taps += 1
        lines = self.game.drag_to_rest(start, (start[0] + shift[0], start[1] + shift[1]), step)
        self.close_pop_ups()
        return lines

    def glimpse(self, kind):
        """Where a cell of that kind shows beyond reach as the map logged its cells last, or None: the map tells of
        those in the line after the one of the cells in reach."""
        lines = self.game.lines()
        for number in range(len(lines) - 1, -1, -1):
            if re.search(WORLD_CELLS, lines[number]):
                beyond = number + 1 < len(lines) and re.search(WORLD_CELLS_BEYOND_REACH, lines[number + 1])
                return dict(places(*beyond.groups())).get(kind) if beyond else None
        return None

    def switch_account(self):
        """Settings, then its first entry: the title screen, and the same player again."""
        step("Switch Account")
        name = self.game.wait_for_picture(COMMANDER_NAME, "the commander's name")
        self.restore()
        self.drag_bottom_bar()
        lines = self.tap(self.home_button(SETTINGS_BUTTON), "the settings")
        found = [match for line in lines if (match := re.search(WINDOW_BUTTONS, line))
                 and match.group(1) == "SystemSetWindow"]
        if not found:
            raise TryFailed("the settings did not open")
        entry = dict(places(*found[-1].groups()[1:]))[SWITCH_ACCOUNT]
        self.game.tap(entry)
        self.taps += 1
        self.log_in_again()
        self.stack, self.view = [], "base"
        self.tracked_to = len(self.game.lines())
        if differ(self.game.wait_for_picture(COMMANDER_NAME, "the commander's name after the switch"), name):
            raise TryFailed("after the switch of account the title bar shows another commander")
        self.picture("home-after-switch-account")


def tile_kind(name):
    """Tiles of one kind differ by a number at the end of their name, or, named for their picture, by the picture in
    one folder (the icons of the goods that a chapter gives)."""
    return os.path.dirname(name) if "/" in name else re.sub(r"[\d_]+$", "", name)


def outcome_of(lines, patterns, toasts=False):
    """What a tap led to, from its lines: the first line that a pattern matches, as (name, match, index); else, with
    `toasts`, the first toast as ("toast", match, index); else None."""
    for index, line in enumerate(lines):
        for name, pattern in patterns.items():
            if match := re.search(pattern, line):
                return name, match, index
    for index, line in enumerate(lines):
        if toasts and (match := re.search(POPUP_SHOWN, line)):
            return "toast", match, index
    return None


def nested_strips(lines):
    """The strips of tabs inside a tab that the lines tell of, as (places, the tab that each selected first)."""
    strips = []
    for index, line in enumerate(lines):
        if strip := re.search(NESTED_TABS, line):
            shown = [int(found.group(1)) for later in lines[index + 1:] if (found := re.search(TAB_SELECTED, later))]
            strips.append((places(*strip.groups(), named=False), shown[0] if shown else 1))
    return strips


def pop_up_buttons(content, lines):
    """Where the buttons of the pop-up stand, from the first line that tells of them."""
    for line in lines:
        if (found := re.search(POPUP_BUTTONS, line)) and found.group(1) == content:
            return places(*found.groups()[1:])
    return []


def closing_tap(name, closing, buttons):
    """Where a tap closes the pop-up and does the least."""
    if closing == "a tap on it closes it":
        return DESIGN_WIDTH // 2, DESIGN_HEIGHT // 2
    if closing in ("a tap anywhere closes it", "a tap beside it closes it"):
        return 20, 20
    return closing_button(name, buttons)


def places(text, width, height, named=True):
    """The places that a log line gives in the game's pixels from the bottom left, as points of the design screen;
    named ones as (name, point) pairs."""
    width, height = int(width), int(height)
    found = []
    for entry in text.replace(";", " ").split():
        place, _, name = entry.partition("=")
        x, y = (int(value) for value in place.split(","))
        point = (x * DESIGN_WIDTH / width, (height - y) * DESIGN_HEIGHT / height)
        found.append((name, point) if named else point)
    return found


def closing_button(name, buttons):
    """The button that closes a pop-up and does the least: a cancel or close, else its only one."""
    by_name = dict(buttons)
    for wanted in ("uiCancelButton", "closeButton"):
        if wanted in by_name:
            return by_name[wanted]
    for button, point in buttons:
        if re.search("cancel|close", button, re.IGNORECASE):
            return point
    if len(buttons) == 1 or "uiConfirmButton" in by_name:
        return by_name.get("uiConfirmButton", buttons[0][1])
    raise TryFailed(f"the pop-up {name} closes only by its buttons, and none of {list(by_name)} reads as a close")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--login-only", action="store_true", help="log in, reach the base and close the game")
    mode.add_argument("--guide", action="store_true",
                      help="play the guide where its finger points, through a restart in its middle, to its end")
    mode.add_argument("--skip", action="store_true",
                      help="skip the guide at its first tip and play on as without a choice; with --walk, walk that "
                           "player")
    parser.add_argument("--walk", nargs="?", const=",".join(WALK_PARTS), metavar="PARTS",
                        help="tap every button of the home page, the base and the world map, and open and close all "
                             "that they lead to: on a built-up player, or after the guide with --guide or its skip "
                             "with --skip; PARTS, "
                             f"a comma-separated choice of {', '.join(WALK_PARTS)}, walks only those")
    parser.add_argument("--keep", action="store_true", help="keep the game's and the server's data in build/try/data")
    parser.add_argument("--home-apart", type=int, choices=range(1, 51), metavar="CELLS",
                        help="have the server found each new player's city at least CELLS cells from any other, so "
                             "that the walk looks farther for another player's city")
    arguments = parser.parse_args()
    if arguments.home_apart:
        os.environ["MORVASK_HOME_APART"] = str(arguments.home_apart)
    walk_parts = arguments.walk.split(",") if arguments.walk else []
    if any(part not in WALK_PARTS for part in walk_parts):
        parser.error(f"--walk takes a choice of {', '.join(WALK_PARTS)}")

    shutil.rmtree(OUT, ignore_errors=True)
    OUT.mkdir(parents=True)
    install_packages()
    started = time.monotonic()
    display = Display()
    folders = OUT / "data" if arguments.keep else Path(tempfile.mkdtemp(prefix="morvask-try-"))
    data, config = folders / "data", folders / "config"
    game = None
    try:
        errors = []
        if arguments.walk and not arguments.guide and not arguments.skip:
            # A player past the guide, with every building and aircraft: the walk reaches the most that way.
            game = Game(display, data, config, 1, ["--player", "full"])
            log_in(game, 1, None)
            Walk(game, lambda: log_in(game, "switch", None)).walk(walk_parts)
            step("closing the game")
            game.close("closing the game")
            errors += game.errors()
        else:
            game = Game(display, data, config, 1)
            if arguments.login_only:
                log_in(game, 1, None)
                second = None
            elif arguments.guide:
                log_in(game, 1, ACCOUNT)
                play_the_guide_to_the_restart(game)
                second = play_the_guide_from_the_restart
            else:
                saved = skipping_run(game)
                second = lambda game: skipping_second_run(game, *saved)
            step("closing the game")
            game.close("closing the game")
            errors += game.errors()
            if second:
                step("starting ./play again")
                game = Game(display, data, config, 2)
                second(game)
                walked = None
                if arguments.walk:
                    walked = Walk(game, lambda: log_in(game, "switch", ACCOUNT))
                    walked.walk(walk_parts)
                step("closing the game")
                game.close("closing the game again")
                errors += game.errors()
                if walked:
                    # What the guide's player cannot reach yet (the arena, the alliance's members, the laboratory,
                    # the accessories), walked by a built-up player in a world of its own; what the first walk
                    # walked already gets its picture only.
                    step("a built-up player's walk")
                    game = Game(display, folders / "full-data", folders / "full-config", 3, ["--player", "full"])
                    log_in(game, 3, None)
                    Walk(game, lambda: log_in(game, "switch", None), after=walked, prefix="full-").walk(walk_parts)
                    step("closing the game")
                    game.close("closing the built-up player's game")
                    errors += game.errors()
        if errors:
            raise TryFailed("the game logged errors:\n  " + "\n  ".join(errors))
    except TryFailed as failure:
        if game and game.window and game.process.poll() is None:
            try:
                game.screenshot("failed")
            except Exception:
                pass
        if game:
            print(f"The last lines of {game.log_path.relative_to(ROOT)}:", *game.lines()[-25:], sep="\n  ",
                  file=sys.stderr)
        print(f"The try failed at {failure}", file=sys.stderr)
        return 1
    finally:
        if game:
            game.kill()
        display.close()
        if not arguments.keep:
            shutil.rmtree(folders, ignore_errors=True)
    print(f"The try passed in {time.monotonic() - started:.0f} s; its screenshots are in {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
