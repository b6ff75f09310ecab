| Test game program: the fixed program ROM "583-p1.p1" at $000000. Its
| vectors take over once the system ROM selects the cartridge vectors.
|
| The code lives from $0F0000 on, clear of the addresses that the translated
| game routines own; keep new code between $0F0000 and $0FFFFF.

        .include "machine.inc"

        .text
        .org    0
vectors:
        .long   STACK_TOP               | 0  initial stack pointer
        .long   game_entry              | 1  entry, jumped to by the system ROM
        .rept   22                      | 2-23 faults and traps
        .long   game_fault
        .endr
        .long   game_rte                | 24 spurious interrupt
        .long   game_vblank             | 25 level 1: vertical blank
        .long   game_timer              | 26 level 2: raster timer
        .long   game_level3             | 27 level 3: reset request
        .rept   4                       | 28-31
        .long   game_rte
        .endr
        .rept   224                     | 32-255 traps and user vectors
        .long   game_fault
        .endr

        .org    0xF0000
game_entry:
        move.w  #0x2700,%sr
        lea     (STACK_TOP).l,%sp
        move.b  %d0,(WATCHDOG).l
        move.l  #0x47414D45,(V_STAGE).l         | "GAME"
        addq.l  #1,(V_ENTRIES).l
        move.b  %d0,(SRC_CART).l                | game fix tiles and sound ROM

        | bank register: bank 1 into the window, note its first long, bank 0
        move.w  #1,(BANK_REG).l
        move.l  (BANK_WINDOW).l,(V_BANK1).l
        moveq   #0,%d0
        move.w  %d0,(BANK_REG).l

        move.b  #0x01,(SOUND_CMD).l
        move.w  #0x2000,%sr

main:
        move.l  (V_VBLANKS).l,%d0
1:      cmp.l   (V_VBLANKS).l,%d0
        beq.s   1b                              | wait for the next vertical blank
        bsr.w   read_inputs
        btst    #7,(V_P1).l
        beq.s   2f                              | player 1 D held: let the watchdog bite
        move.b  %d0,(WATCHDOG).l
2:
        move.b  (SOUND_CMD).l,(V_REPLY).l
        addq.l  #1,(V_LOOPS).l
        bra.s   main

| Reads every input port into the shared variables.
read_inputs:
        move.b  (P1_PORT).l,(V_P1).l
        move.b  (P2_PORT).l,(V_P2).l
        move.b  (SYSTEM_PORT).l,(V_SYSTEM).l
        move.b  (STATUS_PORT).l,(V_STATUS).l
        move.b  (TEST_PORT).l,(V_TEST).l
        rts

game_vblank:
        move.w  #4,(IRQ_ACK).l
        addq.l  #1,(V_VBLANKS).l
        rte

game_timer:
        move.w  #2,(IRQ_ACK).l
        addq.l  #1,(V_LEVEL2).l
        rte

game_level3:
        move.w  #1,(IRQ_ACK).l
        addq.l  #1,(V_LEVEL3).l
        rte

| An unexpected exception: count it and hang until the watchdog restarts us.
game_fault:
        addq.l  #1,(V_FAULTS).l
1:      bra.s   1b

game_rte:
        rte
