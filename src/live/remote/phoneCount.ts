/** The dialog's status line for `count` connected phones. */
export function connectedLine(count: number): string {
  if (count === 0) return 'Nenhum celular conectado';
  if (count === 1) return '1 celular conectado';
  return `${count} celulares conectados`;
}

/** "conectado às HH:MM" in the operator's local time. */
export function connectedAt(since: number): string {
  const time = new Date(since);
  const two = (value: number) => String(value).padStart(2, '0');
  return `conectado às ${two(time.getHours())}:${two(time.getMinutes())}`;
}
