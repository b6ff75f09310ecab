; Fix-layer text writer for large characters (2 x 2 cells each): header with
; a new line start and attribute, line ends, end byte and characters.
        org     $006570
header:
        move.b  (a0), d0                ; 006570 line start, high byte
        move.b  d0, -(a7)               ; 006572
        move.w  (a7)+, d0               ; 006574
        move.b  1(a0), d0               ; 006576
        move.w  d0, d2                  ; 00657A
        addq.l  #2, a0                  ; 00657C
        tst.b   $6054(a5)               ; 00657E text flags
        bmi.s   attr_from_text          ; 006582
        move.b  $6054(a5), d1           ; 006584
        andi.w  #$000F, d1              ; 006588
        ror.w   #4, d1                  ; 00658C palette in bits 12-15
        addq.l  #1, a0                  ; 00658E the text's attribute byte is not used
        move.w  d1, d0                  ; 006590
        bra.s   line_start              ; 006592
attr_from_text:
        move.b  (a0)+, d0               ; 006594 palette in the high nibble
        andi.b  #$F0, d0                ; 006596
        move.b  d0, -(a7)               ; 00659A
        move.w  (a7)+, d0               ; 00659C
        clr.b   d0                      ; 00659E
line_start:
        move.w  d2, $6050(a5)           ; 0065A0
        move.w  d0, $6052(a5)           ; 0065A4
next_byte:
        moveq   #0, d1                  ; 0065A8
        move.b  (a0)+, d1               ; 0065AA
        cmpi.b  #$0D, d1                ; 0065AC
        bne.s   not_line_end            ; 0065B0
        cmpi.b  #$0A, (a0)              ; 0065B2
        bne.s   not_line_end            ; 0065B6
        tst.b   (a0)+                   ; 0065B8 skip the line feed
        move.w  $6050(a5), d2           ; 0065BA
        addq.w  #2, d2                  ; 0065BE two cells down
        move.w  $6052(a5), d0           ; 0065C0
        bra.s   line_start              ; 0065C4
not_line_end:
        cmpi.b  #$FE, d1                ; 0065C6
        beq.s   header                  ; 0065CA
        cmpi.b  #$FF, d1                ; 0065CC
        beq.s   text_end                ; 0065D0
        or.w    d0, d1                  ; 0065D2
        swap    d2                      ; 0065D4
        move.w  d1, d2                  ; 0065D6
        ori.w   #$0400, d2              ; 0065D8 large character tiles
        move.l  d2, $3C0000.l           ; 0065DC top left
        addi.l  #$00010000, d2          ; 0065E2 cell below
        addi.w  #$0100, d2              ; 0065E8
        move.l  d2, $3C0000.l           ; 0065EC
        addi.l  #$001F0000, d2          ; 0065F2 next column, top
        addi.w  #$0100, d2              ; 0065F8
        move.l  d2, $3C0000.l           ; 0065FC
        addi.l  #$00010000, d2          ; 006602 cell below
        addi.w  #$0100, d2              ; 006608
        move.l  d2, $3C0000.l           ; 00660C
        swap    d2                      ; 006612
        addi.w  #$1F, d2                ; 006614 two columns on
        bra.s   next_byte               ; 006618
text_end:
        addq.w  #2, $6050(a5)           ; 00661A
        rts                             ; 00661E
