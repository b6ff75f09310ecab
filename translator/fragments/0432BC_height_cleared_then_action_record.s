; on the ground again: with bit 7 of +209 the per-action record (24 bytes
; each, banked table $23935E) becomes the script, else the frame tail
        org     $0432BC
        clr.l   32(a4)                  ; 0432BC
        tst.b   209(a4)                 ; 0432C0
        bpl.w   $042204                 ; 0432C4
        lea     $23935E.l, a0           ; 0432C8
        move.w  #24, d0                 ; 0432CE
        jsr     $01A980.l               ; 0432D2 returns to 0432D8
