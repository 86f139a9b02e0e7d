// The backend's authentication errors in Portuguese, by their code; an error the table does not
// know keeps the backend's own words.
const BY_CODE: Record<string, string> = {
  invalid_credentials: 'E-mail ou senha incorretos.',
  user_already_exists: 'Este e-mail já está cadastrado.',
  email_exists: 'Este e-mail já está cadastrado.',
  weak_password: 'A senha deve ter ao menos 6 caracteres.',
};

export const NO_CONNECTION = 'Sem conexão com o servidor.';
export const UNEXPECTED = 'Ocorreu um erro inesperado.';

interface AuthFailure {
  message?: string;
  code?: string;
  name?: string;
  status?: number;
}

/** The text shown for a failed sign-in or registration. */
export function authErrorText(error: AuthFailure | null | undefined): string {
  if (!error) return UNEXPECTED;
  if (error.code && BY_CODE[error.code]) return BY_CODE[error.code];
  // The client reports an unreachable server as a retryable fetch error (status 0 or 5xx, message "{}").
  if (error.name === 'AuthRetryableFetchError' || error.message === 'Failed to fetch' || error.message === 'Load failed') return NO_CONNECTION;
  return error.message || UNEXPECTED;
}
