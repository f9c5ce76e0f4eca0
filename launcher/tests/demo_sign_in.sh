# Sourced by the end-to-end checks. type_first_demo_login DB WINDOW: the
# first demo login of the database DB, typed into the login window WINDOW as
# the customer would, up to the Enter that signs in, which the caller presses.
# Its password is typed in lower case, as sign-in upper-cases what is typed.
# Sets signed_in_as; returns non-zero when the database holds no login.
type_first_demo_login() {
    local user password
    read -r user password < <(python3 -c '
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT cust_id, cust_pw FROM TCFUSER_CUST ORDER BY cust_id").fetchone()
print(row[0].strip(), row[1].strip().lower())' "$1") || return 1
    # Click into the id box (1560, 315 twips), type, Enter moves on to the password.
    xdotool mousemove --window "$2" 168 32 click 1
    xdotool windowfocus "$2" 2>/dev/null || true
    xdotool type --delay 40 "$user"
    xdotool key Return
    xdotool type --delay 40 "$password"
    signed_in_as=$user
}
