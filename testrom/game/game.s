| Test game program: the fixed program ROM "583-p1.p1" at $000000. Its
| vectors take over once the system ROM selects the cartridge vectors.
|
| The code lives from $0F0000 on, clear of the addresses that the translated
| game routines own; keep new code between $0F0000 and $0FFFFF.

        .include "machine.inc"

        .section .vectors,"a"           | linked at $000000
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

        .text                           | linked at $0F0000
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

        | sound: the FM note, the SSG tone and the ADPCM-A sample; once the
        | sound program has echoed that, the main loop sends command 1
        move.b  #0x13,(SOUND_CMD).l
        bsr.w   video_setup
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
        bsr.w   show_inputs
        bsr.w   place_chain
        bsr.w   sweep_chain
        move.b  (SOUND_CMD).l,%d1
        move.b  %d1,(V_REPLY).l
        cmp.b   #0x13,%d1
        bne.s   3f
        move.b  #0x01,(SOUND_CMD).l             | the sounds play: now command 1
3:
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

| Shows the controls held in this frame on fix row INPUT_ROW: player 1's
| eight (U D L R A B C D from bit 0), player 2's eight, start, select, start 2
| and select 2 (1 S 2 S), coin, coin 2 and service (C C V) and the test
| switch (T), groups one cell apart. A control not held leaves its cell 0,
| as untouched VRAM, so an idle frame looks the same as before.
        .equ    INPUT_ROW, 28
        .equ    INPUT_CELL, 0x7000 + 2 * 32 + INPUT_ROW
show_inputs:
        move.w  #32,(VRAM_MOD).l
        move.w  #INPUT_CELL,(VRAM_ADDR).l
        lea     (input_letters).l,%a0
        move.b  (V_P1).l,%d1
        moveq   #8,%d2
        bsr.s   show_bits
        move.b  (V_P2).l,%d1
        moveq   #8,%d2
        bsr.s   show_bits
        move.b  (V_SYSTEM).l,%d1
        moveq   #4,%d2
        bsr.s   show_bits
        move.b  (V_STATUS).l,%d1
        moveq   #3,%d2
        bsr.s   show_bits
        move.b  (V_TEST).l,%d1
        lsr.b   #7,%d1                          | test: bit 7, into bit 0
        moveq   #1,%d2
        bsr.s   show_bits
        rts

| d1: active-low bits from bit 0, d2: how many, a0: their letters (moved
| on); writes one cell per bit and a blank cell after them.
show_bits:
1:      moveq   #0,%d3
        lsr.b   #1,%d1
        bcs.s   2f                              | set: not held
        move.b  (%a0),%d3
        ori.w   #0x2000,%d3                     | palette 2: the text colours
2:      move.w  %d3,(VRAM_DATA).l
        addq.l  #1,%a0
        subq.w  #1,%d2
        bne.s   1b
        move.w  #0,(VRAM_DATA).l
        rts

input_letters:
        .ascii  "UDLRABCD", "UDLRABCD", "1S2S", "CCV", "T"
        .even

| ---------------------------------------------------------------------------
| The full-size emblem chain (sprite slots 1-4) is placed every frame by the
| game's own sprite chain placement at SPRITE_CHAIN, which runs as native code
| where it has been rebuilt: it reads the object record at A4 (A5 = GAME_A5)
| and appends two blocks to the sprite position list at A5+$38B2, the
| horizontal words of the four sprites and their vertical words, each block a
| VRAM address, a count and the words. The blocks go to VRAM as they are.
|
| The record: x = -24 (the chain's left edge at 24), y = 472 at height 0 (the
| top at line 40), full size both ways (so the routine does not call the
| position scale at $002DF4, which is not rebuilt), 4 tiles tall, chained
| followers, no row offsets.
chain_setup:
        lea     (CHAIN_RECORD).l,%a4
        movea.l %a4,%a0
        move.w  #127,%d0
1:      clr.l   (%a0)+
        dbra    %d0,1b
        move.w  #-24,24(%a4)                    | x
        move.w  #472,28(%a4)                    | y
        move.w  #0xFFFF,46(%a4)                 | full size, horizontally and vertically
        move.w  #4,96(%a4)                      | vertical words: 4 tiles tall
        move.w  #0x8401,114(%a4)                | horizontal words of slots 1-4
        move.w  #0x8201,116(%a4)                | vertical words of slots 1-4
        move.w  #4,120(%a4)                     | four sprites
        move.b  #0x40,144(%a4)                  | followers chained to the first
        lea     (GAME_A5).l,%a5
        bclr    #7,0x2785(%a5)                  | vertical words with their base bits
        clr.w   0x6838(%a5)                     | no vertical offset
        rts

place_chain:
        movem.l %d0-%d7/%a0-%a6,-(%sp)
        lea     (GAME_A5).l,%a5
        lea     (CHAIN_RECORD).l,%a4
        move.l  #CHAIN_LIST,0x38B2(%a5)
        jsr     (SPRITE_CHAIN).l
        addq.l  #1,(V_CHAINS).l
        move.w  #1,(VRAM_MOD).l
        lea     (CHAIN_LIST).l,%a0
        movea.l 0x38B2(%a5),%a1                 | the list's end
1:      cmpa.l  %a1,%a0
        bhs.s   3f
        move.w  (%a0)+,(VRAM_ADDR).l
        move.w  (%a0)+,%d2
        subq.w  #1,%d2
2:      move.w  (%a0)+,(VRAM_DATA).l
        dbra    %d2,2b
        bra.s   1b
3:      movem.l (%sp)+,%d0-%d7/%a0-%a6
        rts

| A second call of the sprite chain placement every frame, on a record whose
| fields sweep through the routine's cases (its list is not shown): six
| sprites with row offsets of both signs, x from -256 to 255 in steps of 3
| (sprites off screen on either side), the vertical scale the frame count's
| low byte (full size at 255), a height that puts the chain below the ground
| in some frames, the pixel visibility test in odd frames, in every other pair
| of frames the horizontal shrink with the widths from the table at $0070A8
| and without the position scale (bit 3: the scale at $002DF4 is not rebuilt)
| and in every other four frames vertical words without base bits.
        .equ    SWEEP_SPRITES, 6
sweep_setup:
        lea     (SWEEP_RECORD).l,%a4
        movea.l %a4,%a0
        move.w  #127,%d0
1:      clr.l   (%a0)+
        dbra    %d0,1b
        move.w  #300,28(%a4)                    | y
        move.w  #3,96(%a4)                      | vertical words: 3 tiles tall
        move.w  #5,106(%a4)                     | horizontal offset
        move.w  #-7,108(%a4)                    | vertical offset
        move.w  #0x8421,114(%a4)
        move.w  #0x8221,116(%a4)
        move.w  #SWEEP_SPRITES,120(%a4)
        move.l  #0x00FF02FD,224(%a4)            | row offsets 0, -1, 2, -3, 4, -5
        move.w  #0x04FB,228(%a4)
        rts

sweep_chain:
        movem.l %d0-%d7/%a0-%a6,-(%sp)
        lea     (GAME_A5).l,%a5
        lea     (SWEEP_RECORD).l,%a4
        move.l  (V_LOOPS).l,%d0
        move.w  %d0,%d1
        mulu.w  #3,%d1
        andi.w  #0x1FF,%d1
        subi.w  #256,%d1
        move.w  %d1,24(%a4)                     | x
        move.b  %d0,47(%a4)                     | vertical scale
        move.w  %d0,%d1
        andi.w  #0x18,%d1
        lsl.w   #4,%d1
        move.w  %d1,32(%a4)                     | height 0 to 384
        moveq   #0x40,%d1                       | followers chained
        btst    #0,%d0
        beq.s   1f
        bset    #5,%d1                          | pixel visibility test
1:      move.b  #0xFF,46(%a4)                   | full size
        btst    #1,%d0
        beq.s   2f
        move.b  #0x80,46(%a4)                   | half width,
        bset    #3,%d1                          | positions not scaled
2:      btst    #2,%d0
        beq.s   3f
        bset    #0,%d1                          | no base bits
3:      move.b  %d1,144(%a4)
        move.l  #SWEEP_LIST,0x38B2(%a5)
        jsr     (SPRITE_CHAIN).l
        move.l  0x38B2(%a5),%d1                 | two blocks of a VRAM address, a count and the words
        subi.l  #SWEEP_LIST + 4 * (SWEEP_SPRITES + 2),%d1
        beq.s   4f
        addq.l  #1,(V_SWEEP_BAD).l
4:      movem.l (%sp)+,%d0-%d7/%a0-%a6
        rts

game_vblank:
        move.w  #4,(IRQ_ACK).l
        move.b  %d0,(PAL_BANK0).l               | the picture starts in palette bank 0
        addq.l  #1,(V_VBLANKS).l
        rte

game_timer:
        move.w  #2,(IRQ_ACK).l
        move.b  %d0,(PAL_BANK1).l               | and from the split line on uses bank 1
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

| ---------------------------------------------------------------------------
| The picture: palettes in both banks, fix-layer text, sprites (a full-size
| emblem chain (placed by the game's sprite chain placement, see place_chain),
| the same chain shrunk both ways, an arrow under the four flips,
| an eight-frame animation, a small chain below) and the raster timer, which
| switches to palette bank 1 from picture line SPLIT_LINE on every frame.
| Tiles come from tools/gfxtool.py (numbers listed there).

        .equ    SPLIT_LINE, 112
        | The timer starts at vertical blank (574 cycles into line 224, 17858
        | cycles before the next frame) and fires half a line before the split.
        .equ    TIMER_SPLIT, (17858 + (SPLIT_LINE + 16 - 1) * 768 + 384) / 2 - 1

| vertical word of a sprite whose top is picture line L, SIZE tiles tall
        .macro  vpos line, size
        .word   (496 - \line) * 128 + \size
        .endm

video_setup:
        lea     (pal_bank1).l,%a0
        move.b  %d0,(PAL_BANK1).l
        bsr.w   load_palettes
        lea     (pal_bank0).l,%a0
        move.b  %d0,(PAL_BANK0).l
        bsr.w   load_palettes
        lea     (vram_blocks).l,%a0
        bsr.w   load_vram
        lea     (texts).l,%a0
        bsr.w   print_texts
        bsr.w   chain_setup
        bsr.w   sweep_setup
        move.w  #0,(TIMER_HIGH).l
        move.w  #TIMER_SPLIT,(TIMER_LOW).l
        move.w  #0x0750,(VIDEO_MODE).l          | animate every 8th blank; timer from vblank, with request
        rts

| a0: blocks of (first entry, count, colour words), ended by 0xFFFF
load_palettes:
1:      move.w  (%a0)+,%d1
        cmp.w   #0xFFFF,%d1
        beq.s   3f
        move.w  (%a0)+,%d2
        lea     (PALETTE).l,%a1
        add.w   %d1,%d1
        adda.w  %d1,%a1
        subq.w  #1,%d2
2:      move.w  (%a0)+,(%a1)+
        dbra    %d2,2b
        bra.s   1b
3:      rts

| a0: blocks of (VRAM address, count, words), ended by 0xFFFF
load_vram:
        move.w  #1,(VRAM_MOD).l
1:      move.w  (%a0)+,%d1
        cmp.w   #0xFFFF,%d1
        beq.s   3f
        move.w  %d1,(VRAM_ADDR).l
        move.w  (%a0)+,%d2
        subq.w  #1,%d2
2:      move.w  (%a0)+,(VRAM_DATA).l
        dbra    %d2,2b
        bra.s   1b
3:      rts

| a0: entries of (fix cell address, palette << 12, text, 0, to even), ended
| by 0xFFFF; the text runs left to right (cell address + 32 per character)
print_texts:
        move.w  #32,(VRAM_MOD).l
1:      move.w  (%a0)+,%d1
        cmp.w   #0xFFFF,%d1
        beq.s   4f
        move.w  %d1,(VRAM_ADDR).l
        move.w  (%a0)+,%d3
2:      moveq   #0,%d2
        move.b  (%a0)+,%d2
        beq.s   3f
        or.w    %d3,%d2
        move.w  %d2,(VRAM_DATA).l
        bra.s   2b
3:      move.l  %a0,%d2
        addq.l  #1,%d2
        andi.w  #0xFFFE,%d2
        movea.l %d2,%a0
        bra.s   1b
4:      rts

        .even
| colour words: bit 15 dark, 14-12 low bits, 11-8 red, 7-4 green, 3-0 blue
pal_bank0:
        .word   17, 15                          | palette 1: the emblem, warm to cold
        .word   0x7F00, 0x7F40, 0x7F80, 0x7FC0, 0x7FF0, 0x7BF0, 0x77F0, 0x70F0
        .word   0x70F8, 0x70FF, 0x708F, 0x700F, 0x740F, 0x780F, 0x7F0F
        .word   33, 2                           | palette 2: text white, shadow black
        .word   0x7FFF, 0x8000
        .word   49, 3                           | palette 3: arrow and animation
        .word   0x7FF0, 0x7F00, 0x7FFF
        .word   4095, 1                         | backdrop: dark blue
        .word   0x0006
        .word   0xFFFF
pal_bank1:
        .word   17, 15                          | palette 1: the emblem in greys
        .word   0x7FFF, 0x0EEE, 0x7DDD, 0x0CCC, 0x7BBB, 0x0AAA, 0x7999, 0x0888
        .word   0x7777, 0x0666, 0x7555, 0x0444, 0x7333, 0x0222, 0x7111
        .word   33, 2                           | palette 2: text yellow
        .word   0x7FF0, 0x8000
        .word   49, 3                           | palette 3: colours turned round
        .word   0x70FF, 0x700F, 0x7F0F
        .word   4095, 1                         | backdrop: dark green
        .word   0x0050
        .word   0xFFFF

| tile map of one emblem column: tiles 16 + 4c .. 19 + 4c, palette 1
        .macro  emblem_column slot, c
        .word   \slot * 64, 8
        .word   16 + 4 * \c, 0x0100, 17 + 4 * \c, 0x0100, 18 + 4 * \c, 0x0100, 19 + 4 * \c, 0x0100
        .endm

vram_blocks:
        | slots 1-4: full-size emblem chain; 5-8: shrunk to half; 14-17: full
        | size below the split; 18-21: shrunk to a quarter
        emblem_column 1, 0
        emblem_column 2, 1
        emblem_column 3, 2
        emblem_column 4, 3
        emblem_column 5, 0
        emblem_column 6, 1
        emblem_column 7, 2
        emblem_column 8, 3
        emblem_column 14, 0
        emblem_column 15, 1
        emblem_column 16, 2
        emblem_column 17, 3
        emblem_column 18, 0
        emblem_column 19, 1
        emblem_column 20, 2
        emblem_column 21, 3
        | slots 9-12: the arrow plain, flipped sideways, upside down, both
        .word   9 * 64, 2, 2, 0x0300
        .word   10 * 64, 2, 2, 0x0301
        .word   11 * 64, 2, 2, 0x0302
        .word   12 * 64, 2, 2, 0x0303
        | slot 13: eight-frame animation from tile 8
        .word   13 * 64, 2, 8, 0x0308
        | shrink words of slots 1-21: horizontal << 8 | vertical
        .word   0x8001, 21
        .word   0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF          | 1-4 full size
        .word   0x077F, 0x077F, 0x077F, 0x077F          | 5-8 half
        .word   0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF  | 9-13
        .word   0x0FFF, 0x0FFF, 0x0FFF, 0x0FFF          | 14-17 full size
        .word   0x033F, 0x033F, 0x033F, 0x033F          | 18-21 quarter
        | vertical words: leaders placed, followers chained (0x40); slots 1-4
        | are placed every frame by the sprite chain placement (place_chain)
        .word   0x8205, 17
        vpos    48, 2
        .word   0x40, 0x40, 0x40
        vpos    48, 1
        vpos    48, 1
        vpos    48, 1
        vpos    48, 1
        vpos    48, 1
        vpos    128, 4
        .word   0x40, 0x40, 0x40
        vpos    196, 1
        .word   0x40, 0x40, 0x40
        | horizontal words: x << 7 (followers ignore theirs)
        .word   0x8405, 17
        .word   112 * 128, 0, 0, 0
        .word   168 * 128, 192 * 128, 216 * 128, 240 * 128, 272 * 128
        .word   40 * 128, 0, 0, 0
        .word   240 * 128, 0, 0, 0
        .word   0xFFFF

| fix cell address of column c, row r
        .macro  cell c, r, pal
        .word   0x7000 + \c * 32 + \r, \pal * 0x1000
        .endm

texts:
        cell    2, 3, 2
        .asciz  "DUNVEL ARENA - TEST ROM"
        .even
        cell    3, 5, 2
        .asciz  "FULL"
        .even
        cell    14, 5, 2
        .asciz  "SHRUNK"
        .even
        cell    21, 5, 2
        .asciz  "FLIPS"
        .even
        cell    34, 5, 2
        .asciz  "ANIM"
        .even
        cell    14, 14, 2
        .asciz  "PALETTE BANK 0 ABOVE"
        .even
        cell    14, 16, 2
        .asciz  "PALETTE BANK 1 BELOW"
        .even
        cell    19, 26, 2
        .asciz  "CHAIN 1/4"
        .even
        cell    2, 29, 2
        .asciz  "0123456789 +-=:.!/()"
        .even
        .word   0xFFFF
