// The two letters on the profile button, from the part of the e-mail address before the "@".
export function initials(email: string | null | undefined): string {
  const local = (email ?? '').split('@')[0] ?? '';
  const pieces = local.split(/[._-]/).filter((piece) => piece !== '');
  let letters = '';
  if (pieces.length >= 2) letters = pieces[0][0] + pieces[1][0];
  else if (local.length >= 2) letters = local.slice(0, 2);
  else letters = local.slice(0, 1);
  return letters ? letters.toUpperCase() : 'US';
}
