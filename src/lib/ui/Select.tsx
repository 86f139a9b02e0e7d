// A labelled drop-down list of options.
import { Select as RadixSelect } from 'radix-ui';
import { useId } from 'react';
import { Icon } from './Icon';

export interface SelectOption {
  value: string;
  label: string;
  disabled?: boolean;
  /** Draws the entry in this font (a list of fonts shows each in its own). */
  fontFamily?: string;
}

export interface SelectProps {
  label: string;
  value: string;
  options: readonly SelectOption[];
  onValueChange: (value: string) => void;
  placeholder?: string;
  disabled?: boolean;
  /** Hide the label visually (it stays the accessible name). */
  hideLabel?: boolean;
}

export function Select({ label, value, options, onValueChange, placeholder, disabled, hideLabel }: SelectProps) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1.5">
      <label id={id} className={hideLabel ? 'sr-only' : 'text-xs font-semibold text-white/60'}>
        {label}
      </label>
      <RadixSelect.Root value={value} onValueChange={onValueChange} disabled={disabled}>
        <RadixSelect.Trigger
          aria-labelledby={id}
          className="inline-flex h-9 items-center justify-between gap-2 rounded-lg border border-line bg-ground px-3 text-sm text-white outline-none focus-visible:ring-2 focus-visible:ring-accent/70 disabled:opacity-50"
        >
          <RadixSelect.Value placeholder={placeholder} />
          <RadixSelect.Icon>
            <Icon name="expand_more" size={18} className="text-white/50" />
          </RadixSelect.Icon>
        </RadixSelect.Trigger>
        <RadixSelect.Portal>
          <RadixSelect.Content
            position="popper"
            sideOffset={4}
            className="z-[1000] max-h-72 min-w-[var(--radix-select-trigger-width)] overflow-hidden rounded-lg border border-line bg-surface-raised shadow-xl"
          >
            <RadixSelect.Viewport className="p-1">
              {options.map((option) => (
                <RadixSelect.Item
                  key={option.value}
                  value={option.value}
                  disabled={option.disabled}
                  style={option.fontFamily ? { fontFamily: option.fontFamily } : undefined}
                  className="flex h-8 cursor-default items-center rounded-md px-2 text-sm text-white/85 outline-none select-none data-[disabled]:opacity-40 data-[highlighted]:bg-white/10 data-[state=checked]:text-accent"
                >
                  <RadixSelect.ItemText>{option.label}</RadixSelect.ItemText>
                </RadixSelect.Item>
              ))}
            </RadixSelect.Viewport>
          </RadixSelect.Content>
        </RadixSelect.Portal>
      </RadixSelect.Root>
    </div>
  );
}
