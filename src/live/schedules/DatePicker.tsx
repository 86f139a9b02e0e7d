// The date field of the new-schedule dialog: the day typed as d/m/yyyy or chosen on a month
// calendar. Typed text that names no real day is marked invalid and changes nothing: the last
// valid date stays, and the owner hears that the field is invalid (it must not create then).
import { Popover as RadixPopover } from 'radix-ui';
import { useId, useRef, useState } from 'react';
import { Icon } from '../../lib/ui/Icon';
import { IconButton } from '../../lib/ui/IconButton';
import {
  MONTH_NAMES, calendarDays, dateText, localDateText, readScheduleDate, readTypedDate, typedDateText, type CalendarDay,
} from './scheduleDates';

export interface DatePickerProps {
  label: string;
  /** The chosen date in the stored form; empty for none. */
  value: string;
  onChange: (date: string) => void;
  /** Whether the typed text currently names no real day. */
  onInvalidChange: (invalid: boolean) => void;
}

const CALENDAR_WIDTH = 280;
const ROOM_NEEDED = 350;
const RIGHT_MARGIN = 12;
const WEEKDAY_INITIALS = ['D', 'S', 'T', 'Q', 'Q', 'S', 'S'];

/** Below the field unless the room below is short and there is more above; never near the right edge. */
function placement(field: DOMRect, windowWidth: number, windowHeight: number) {
  const below = windowHeight - field.bottom;
  const side: 'top' | 'bottom' = below < ROOM_NEEDED && field.top > ROOM_NEEDED ? 'top' : 'bottom';
  const overflow = field.left + CALENDAR_WIDTH - (windowWidth - RIGHT_MARGIN);
  return { side, alignOffset: -Math.max(0, overflow) };
}

const sameDay = (a: CalendarDay | null, b: CalendarDay) => a !== null && a.year === b.year && a.month === b.month && a.day === b.day;

export function DatePicker({ label, value, onChange, onInvalidChange }: DatePickerProps) {
  const fieldId = useId();
  const fieldRef = useRef<HTMLInputElement>(null);
  const chosen = readScheduleDate(value);
  const [typed, setTyped] = useState<string | null>(null);
  const [open, setOpen] = useState(false);
  const [shown, setShown] = useState<{ year: number; month: number }>({ year: 0, month: 1 });
  const [place, setPlace] = useState<ReturnType<typeof placement>>({ side: 'bottom', alignOffset: 0 });

  const text = typed ?? (chosen ? typedDateText(chosen) : '');
  const invalid = typed !== null && typed.trim() !== '' && readTypedDate(typed) === null;

  const choose = (date: string) => {
    setTyped(null);
    onInvalidChange(false);
    onChange(date);
  };
  const type = (next: string) => {
    setTyped(next);
    const day = readTypedDate(next);
    onInvalidChange(next.trim() !== '' && day === null);
    if (day) onChange(dateText(day));
    else if (next.trim() === '') onChange('');
  };
  const openCalendar = () => {
    const today = readScheduleDate(localDateText(Date.now()))!;
    const month = chosen ?? today;
    setShown({ year: month.year, month: month.month });
    if (fieldRef.current) setPlace(placement(fieldRef.current.getBoundingClientRect(), window.innerWidth, window.innerHeight));
    setOpen(true);
  };
  const step = (by: number) => {
    const monthIndex = shown.year * 12 + shown.month - 1 + by;
    setShown({ year: Math.floor(monthIndex / 12), month: (monthIndex % 12) + 1 });
  };

  const today = readScheduleDate(localDateText(Date.now()));
  return (
    <div className="flex flex-col gap-1.5">
      <label htmlFor={fieldId} className="text-xs font-semibold text-white/60">
        {label}
      </label>
      <RadixPopover.Root open={open} onOpenChange={setOpen}>
        <RadixPopover.Anchor asChild>
          <div className="relative">
            <input
              ref={fieldRef}
              id={fieldId}
              value={text}
              placeholder="Selecione a data..."
              inputMode="numeric"
              aria-invalid={invalid || undefined}
              onChange={(event) => type(event.target.value)}
              onClick={openCalendar}
              onBlur={() => !invalid && setTyped(null)}
              className="h-9 w-full rounded-lg border border-line bg-ground py-2 pr-9 pl-3 text-sm text-white outline-none placeholder:text-white/30 focus:border-accent/70 focus:ring-1 focus:ring-accent/40 aria-[invalid=true]:border-danger"
            />
            <Icon name="calendar_month" size={18} className="pointer-events-none absolute top-1/2 right-2.5 -translate-y-1/2 text-white/40" />
          </div>
        </RadixPopover.Anchor>
        <RadixPopover.Portal>
          <RadixPopover.Content
            side={place.side}
            align="start"
            alignOffset={place.alignOffset}
            sideOffset={6}
            avoidCollisions={false}
            // Typing goes on in the field while the calendar is shown.
            onOpenAutoFocus={(event) => event.preventDefault()}
            onInteractOutside={(event) => {
              if (event.target === fieldRef.current) event.preventDefault();
            }}
            aria-label="Calendário"
            style={{ width: CALENDAR_WIDTH }}
            className="z-[1000] rounded-xl border border-line bg-surface-raised p-3 text-white shadow-xl outline-none"
          >
            <div className="mb-2 flex items-center justify-between">
              <IconButton icon="chevron_left" label="Mês anterior" onClick={() => step(-1)} />
              <span className="text-sm font-semibold">{`${MONTH_NAMES[shown.month - 1]} de ${shown.year}`}</span>
              <IconButton icon="chevron_right" label="Próximo mês" onClick={() => step(1)} />
            </div>
            <div className="grid grid-cols-7 gap-0.5 text-center text-xs">
              {WEEKDAY_INITIALS.map((initial, index) => (
                <span key={index} className="py-1 font-semibold text-white/40">
                  {initial}
                </span>
              ))}
              {calendarDays(shown.year, shown.month).map((day) => {
                const isChosen = sameDay(chosen, day);
                const outside = day.month !== shown.month;
                return (
                  <button
                    key={dateText(day)}
                    type="button"
                    aria-label={typedDateText(day)}
                    aria-pressed={isChosen}
                    onClick={() => {
                      choose(dateText(day));
                      setOpen(false);
                    }}
                    className={`h-8 rounded-md ${isChosen ? 'bg-accent font-semibold text-white' : 'hover:bg-white/10'} ${!isChosen && sameDay(today, day) ? 'ring-1 ring-accent' : ''} ${outside && !isChosen ? 'text-white/30' : ''}`}
                  >
                    {day.day}
                  </button>
                );
              })}
            </div>
            <div className="mt-2 flex justify-between">
              <button type="button" onClick={() => choose('')} className="rounded px-2 py-1 text-xs text-white/60 hover:bg-white/10">
                Limpar
              </button>
              <button
                type="button"
                onClick={() => {
                  choose(localDateText(Date.now()));
                  setOpen(false);
                }}
                className="rounded px-2 py-1 text-xs font-semibold text-accent hover:bg-white/10">
                Hoje
              </button>
            </div>
          </RadixPopover.Content>
        </RadixPopover.Portal>
      </RadixPopover.Root>
    </div>
  );
}
