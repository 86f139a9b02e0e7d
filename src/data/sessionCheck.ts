// The start-up question "is someone signed in?", asked once by the control window's root.
// The splash hand-over waits for its first answer, whatever it is, so this is the single seam
// through which the account client is plugged in later; the hand-over never learns where the
// answer came from.

/** The parts of a session that the rest of the interface reads. */
export interface SessionUser {
  id: string;
  email: string | null;
}

export interface Session {
  user: SessionUser;
}

/** The answer of the session check: a session, or none. */
export interface SessionCheckAnswer {
  session: Session | null;
}

/** Asks for the current session once. May reject when the account service fails. */
export type SessionCheck = () => Promise<SessionCheckAnswer>;

/**
 * No account service is wired into this build yet, so nobody can be signed in: the answer is
 * "no session", given at once.
 */
export const checkSession: SessionCheck = () => Promise.resolve({ session: null });
