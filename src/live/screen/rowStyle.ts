// The look of a sidebar row (songs and passages alike): highlighted while selected.
export const rowClass = (selected: boolean) =>
  `flex items-center gap-1 rounded-lg border pr-1 ${selected ? 'border-accent/60 bg-accent/15' : 'border-transparent hover:bg-white/5'}`;

export const ROW_BUTTON_CLASS =
  'flex min-w-0 flex-1 items-center gap-3 rounded-lg px-2 py-2 text-left outline-none focus-visible:ring-2 focus-visible:ring-accent/70';
