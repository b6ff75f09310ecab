; Instruction mix for the Z80 core's speed figure: an endless loop of the kind
; of code a sound driver runs (loads, 8- and 16-bit arithmetic, indexed
; accesses, bit operations, calls, conditional jumps, a block move, port I/O).
        .text
        .org    0
        ld      sp, 0xFFF0
        ld      ix, table
        ld      iy, 0xF800
loop:
        ld      b, 8
inner:  ld      a, (ix+0)
        add     a, (iy+1)
        ld      (iy+1), a
        inc     ix
        ld      c, a
        and     0x0F
        jr      z, skip
        xor     c
        rlca
skip:   ld      hl, 0xF810
        ld      e, (hl)
        inc     (hl)
        bit     3, e
        jr      nz, odd
        set     1, (iy+2)
        jr      next
odd:    res     1, (iy+2)
next:   call    sub1
        out     (0x04), a
        in      a, (0x04)
        djnz    inner
        ld      ix, table
        ld      hl, table
        ld      de, 0xF900
        ld      bc, 4
        ldir
        push    bc
        pop     de
        ex      de, hl
        add     hl, de
        sbc     hl, de
        jp      loop

sub1:   push    af
        ld      a, (0xF820)
        adc     a, 3
        ld      (0xF820), a
        srl     a
        cp      0x40
        jr      c, 1f
        ld      a, 0
1:      pop     af
        ret

table:  .byte   1, 2, 3, 5, 8, 13, 21, 34, 55, 89
