| Test system ROM: 128 KB at $C00000. Boots the machine, exercises the
| backup RAM and the calendar clock, waits for two vertical blanks and then
| starts the game program through the cartridge vectors.
|
| Only the first 128 bytes (the exception vectors) are seen on page 0 after a
| reset. The code lives from $C1C000 on, clear of the addresses that the
| translated system-ROM routines own; keep new code between $C1C000 and
| $C1EFFF.

        .include "machine.inc"

        .section .vectors,"a"           | linked at $C00000
vectors:
        .long   STACK_TOP               | 0  initial stack pointer
        .long   sys_reset               | 1  initial program counter
        .rept   22                      | 2-23 faults and traps
        .long   sys_fault
        .endr
        .long   sys_rte                 | 24 spurious interrupt
        .long   sys_vblank              | 25 level 1: vertical blank
        .long   sys_timer               | 26 level 2: raster timer
        .long   sys_level3              | 27 level 3: reset request
        .rept   4                       | 28-31
        .long   sys_rte
        .endr

        .text                           | linked at $C1C000
sys_reset:
        move.w  #0x2700,%sr
        lea     (STACK_TOP).l,%sp
        move.b  %d0,(WATCHDOG).l
        move.w  #6,(IRQ_ACK).l                  | drop timer and vertical blank;
                                                | the reset request stays for level 3
        move.b  %d0,(VEC_SYSTEM).l
        move.b  %d0,(SRC_SYSTEM).l
        move.b  %d0,(PAL_BANK0).l

        | clear the shared variables (64 bytes from V_VBLANKS)
        lea     (WORK_RAM).l,%a0
        moveq   #15,%d0
1:      clr.l   (%a0)+
        dbra    %d0,1b
        move.l  #0x53595331,(V_STAGE).l         | "SYS1"

        | backup RAM: count the boots, locked again afterwards
        move.b  %d0,(BRAM_UNLOCK).l
        addq.l  #1,(B_BOOTS).l
        move.b  %d0,(BRAM_LOCK).l
        move.l  (B_BOOTS).l,(V_BOOTS).l

        | calendar clock: load the time register, shift it out, load it again
        moveq   #3,%d0
        bsr.w   clock_command
        moveq   #1,%d0
        bsr.w   clock_command
        bsr.w   clock_read
        move.w  %d2,(V_CLOCK).l
        move.l  %d1,(V_CLOCK+2).l
        moveq   #3,%d0
        bsr.w   clock_command

        | interrupts on: the pending reset request is taken first
        move.w  #0x2000,%sr
        move.l  (V_VBLANKS).l,%d0
        addq.l  #2,%d0
2:      bsr.w   read_inputs
        cmp.l   (V_VBLANKS).l,%d0
        bhi.s   2b

        | hand over to the game: cartridge vectors, its stack and entry
        move.w  #0x2700,%sr
        move.b  %d0,(VEC_CART).l
        movea.l (0).l,%a0
        movea.l %a0,%sp
        movea.l (4).l,%a0
        jmp     (%a0)

| Reads every input port into the shared variables.
read_inputs:
        move.b  (P1_PORT).l,(V_P1).l
        move.b  (P2_PORT).l,(V_P2).l
        move.b  (SYSTEM_PORT).l,(V_SYSTEM).l
        move.b  (STATUS_PORT).l,(V_STATUS).l
        move.b  (TEST_PORT).l,(V_TEST).l
        rts

| Sends the 4-bit command in d0 to the clock chip, least significant bit
| first, then strobes it. Uses d3, d4.
clock_command:
        moveq   #3,%d3
1:      move.b  %d0,%d4
        andi.b  #1,%d4
        move.b  %d4,(CLOCK_PORT).l              | data, clock low
        ori.b   #2,%d4
        move.b  %d4,(CLOCK_PORT).l              | clock rising edge
        lsr.b   #1,%d0
        dbra    %d3,1b
        moveq   #4,%d4
        move.b  %d4,(CLOCK_PORT).l              | strobe rising edge
        moveq   #0,%d4
        move.b  %d4,(CLOCK_PORT).l
        rts

| Shifts the 48-bit time register out (command 1 latched), least significant
| bit first. Result: d2 bits 47-32 (low word), d1 bits 31-0. Uses d3, d4.
clock_read:
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #47,%d3
1:      lsr.w   #1,%d2
        roxr.l  #1,%d1
        btst    #7,(STATUS_PORT).l
        beq.s   2f
        bset    #15,%d2
2:      moveq   #2,%d4
        move.b  %d4,(CLOCK_PORT).l              | clock rising edge, data 0
        moveq   #0,%d4
        move.b  %d4,(CLOCK_PORT).l
        dbra    %d3,1b
        rts

sys_vblank:
        move.w  #4,(IRQ_ACK).l
        addq.l  #1,(V_VBLANKS).l
        move.b  %d0,(WATCHDOG).l
        rte

sys_timer:
        move.w  #2,(IRQ_ACK).l
        addq.l  #1,(V_LEVEL2).l
        rte

sys_level3:
        move.w  #1,(IRQ_ACK).l
        addq.l  #1,(V_LEVEL3).l
        rte

| An unexpected exception: count it and hang until the watchdog restarts us.
sys_fault:
        addq.l  #1,(V_FAULTS).l
1:      bra.s   1b

sys_rte:
        rte
