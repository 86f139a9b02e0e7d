// A floating panel opened from a trigger (a button that accepts a ref), for content richer than
// a menu's entries: rows with their own controls, a whole panel, a picker. Closes on an outside
// press and on Escape. A popover opened from inside another is drawn above it (it is added to the
// page later, at the same layer).
import { Popover as RadixPopover } from 'radix-ui';
import type { CSSProperties, ReactElement, ReactNode } from 'react';

export interface PopoverProps {
  trigger: ReactElement;
  children: ReactNode;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  side?: 'top' | 'bottom' | 'left' | 'right';
  align?: 'start' | 'center' | 'end';
  /** Distance from the trigger, px. */
  sideOffset?: number;
  /** Closest distance to the window's edges, px. */
  collisionPadding?: number;
  /** The panel's size and padding; by default at least 240 px wide with a small padding. */
  className?: string;
  style?: CSSProperties;
}

export function Popover({
  trigger, children, open, onOpenChange, side = 'top', align = 'start', sideOffset = 6, collisionPadding = 8, className = 'min-w-[240px] p-1', style,
}: PopoverProps) {
  return (
    <RadixPopover.Root open={open} onOpenChange={onOpenChange}>
      <RadixPopover.Trigger asChild>{trigger}</RadixPopover.Trigger>
      <RadixPopover.Portal>
        <RadixPopover.Content
          side={side}
          align={align}
          sideOffset={sideOffset}
          collisionPadding={collisionPadding}
          style={style}
          className={`z-[1000] rounded-lg border border-line bg-surface-raised text-white shadow-xl outline-none ${className}`}
        >
          {children}
        </RadixPopover.Content>
      </RadixPopover.Portal>
    </RadixPopover.Root>
  );
}
