; member cursor: no move with request 29 while the parent's word +210 is
; negative, else the control byte's step with the tick request 28
        org     $01D982
        movea.l 132(a4), a3             ; 01D982 parent
        tst.w   210(a3)                 ; 01D986
        bpl.s   $01D998                 ; 01D98A
        moveq   #0, d1                  ; 01D98C
        move.b  #$30, d4                ; 01D98E
        movea.l 198(a4), a0             ; 01D992 selection record
        bra.s   $01D9CC                 ; 01D996
        movea.l 194(a4), a0             ; 01D998 control byte
        move.b  (a0), d0                ; 01D99C
        move.b  d0, d4                  ; 01D99E
        movea.l 198(a4), a0             ; 01D9A0
        andi.w  #$F, d0                 ; 01D9A4
        add.b   d0, d0                  ; 01D9A8
        beq.s   $01D9BC                 ; 01D9AA
        movem.l d0-d1/a0, -(a7)         ; 01D9AC
        move.w  #28, d0                 ; 01D9B0
        jsr     $6AA8.w                 ; 01D9B4 tick request
