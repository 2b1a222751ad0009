#pragma once

// The mail queries both engines run. Parameters are $1, $2, ... in order of first appearance:
// PostgreSQL numbers them so, and SQLite numbers named parameters by first appearance.
namespace Platform::MailSql {

// Seen by player $1 at $2: sent to it or to everyone, started, and unexpired, or claimed and
// expired after $3 (the grace). The columns every reader takes.
#define IDLE_RPG_MAIL_COLUMNS                                                                                           \
    "SELECT m.id, m.title, m.body, m.attachments, m.starts_ms, m.expires_ms,"                                          \
    " CASE WHEN k.read_ms IS NULL THEN 0 ELSE 1 END, CASE WHEN k.claimed_ms IS NULL THEN 0 ELSE 1 END"                 \
    " FROM mails m LEFT JOIN mail_marks k ON k.mail_id = m.id AND k.player_id = $1"                                    \
    " WHERE (m.to_player = $1 OR m.to_player IS NULL) AND m.starts_ms <= $2"                                           \
    " AND (m.expires_ms > $2 OR (k.claimed_ms IS NOT NULL AND m.expires_ms > $3))"

inline constexpr const char* List = IDLE_RPG_MAIL_COLUMNS " ORDER BY m.starts_ms DESC, m.id DESC LIMIT $4";
// The same, for one id ($4).
inline constexpr const char* One = IDLE_RPG_MAIL_COLUMNS " AND m.id = $4";
#undef IDLE_RPG_MAIL_COLUMNS

inline constexpr const char* Send =
    "INSERT INTO mails(to_player, title, body, attachments, sent_ms, starts_ms, expires_ms)"
    " VALUES(NULLIF($1, ''), $2, $3, $4, $5, $6, $7) RETURNING id";

// Player $1, mail $2, at $3: a claim also reads; an earlier mark is kept.
inline constexpr const char* MarkClaimed =
    "INSERT INTO mail_marks(player_id, mail_id, read_ms, claimed_ms) VALUES($1, $2, $3, $3)"
    " ON CONFLICT(player_id, mail_id) DO UPDATE SET read_ms = COALESCE(mail_marks.read_ms, excluded.read_ms),"
    " claimed_ms = COALESCE(mail_marks.claimed_ms, excluded.claimed_ms)";
inline constexpr const char* MarkRead =
    "INSERT INTO mail_marks(player_id, mail_id, read_ms) VALUES($1, $2, $3)"
    " ON CONFLICT(player_id, mail_id) DO UPDATE SET read_ms = COALESCE(mail_marks.read_ms, excluded.read_ms)";

} // namespace Platform::MailSql
