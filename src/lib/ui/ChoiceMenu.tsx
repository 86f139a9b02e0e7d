// A drop-down menu for picking one value among groups of choices, each group under its
// heading, the current value checked. Choosing an entry raises onChoose and closes the menu.
import { DropdownMenu } from 'radix-ui';
import { Fragment, type ReactElement } from 'react';
import { Icon } from './Icon';
import { MENU_CONTENT_CLASS, MENU_HEADING_CLASS, MENU_SEPARATOR_CLASS } from './menuParts';

export interface Choice {
  value: string;
  label: string;
}

export interface ChoiceGroup {
  heading: string;
  choices: readonly Choice[];
}

export interface ChoiceMenuProps {
  trigger: ReactElement;
  groups: readonly ChoiceGroup[];
  /** The checked value (none when it is in no group). */
  value: string;
  onChoose: (value: string) => void;
  align?: 'start' | 'end';
  side?: 'bottom' | 'right' | 'left' | 'top';
}

export function ChoiceMenu({ trigger, groups, value, onChoose, align = 'start', side = 'bottom' }: ChoiceMenuProps) {
  return (
    <DropdownMenu.Root modal={false}>
      <DropdownMenu.Trigger asChild>{trigger}</DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content
          align={align}
          side={side}
          sideOffset={4}
          collisionPadding={8}
          className={MENU_CONTENT_CLASS}
        >
          <DropdownMenu.RadioGroup value={value} onValueChange={onChoose}>
            {groups.map((group, index) => (
              <Fragment key={group.heading}>
                {index > 0 && <DropdownMenu.Separator className={MENU_SEPARATOR_CLASS} />}
                <DropdownMenu.Label className={MENU_HEADING_CLASS}>
                  {group.heading}
                </DropdownMenu.Label>
                {group.choices.map((choice) => (
                  <DropdownMenu.RadioItem
                    key={choice.value}
                    value={choice.value}
                    className="flex h-8 cursor-default items-center gap-2 rounded-md pr-2 pl-8 text-sm text-white/85 outline-none select-none data-[highlighted]:bg-white/10 data-[state=checked]:text-white relative"
                  >
                    <DropdownMenu.ItemIndicator className="absolute left-2 inline-flex text-accent">
                      <Icon name="check" size={18} />
                    </DropdownMenu.ItemIndicator>
                    {choice.label}
                  </DropdownMenu.RadioItem>
                ))}
              </Fragment>
            ))}
          </DropdownMenu.RadioGroup>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
