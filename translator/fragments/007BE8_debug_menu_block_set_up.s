; Debug menu block set-up: the active bit of A5+$616A, index 0, the three
; 48-byte records from A5+$616C cleared, then the first record (kind 0, its
; values $06D6D6, layout $7B14, cell 11,5); the others follow at $007C22.
        org     $007BE8
        ori.b   #$80, $616A(a5)         ; 007BE8
        clr.b   $616B(a5)               ; 007BEE
        moveq   #2, d0                  ; 007BF2
        lea     $616C(a5), a0           ; 007BF4
        moveq   #47, d1                 ; 007BF8
        clr.b   (a0)+                   ; 007BFA
        dbf     d1, $007BFA             ; 007BFC
        dbf     d0, $007BF8             ; 007C00
        lea     $616C(a5), a0           ; 007C04
        move.b  #0, (a0)                ; 007C08
        move.l  #$0006D6D6, 16(a0)      ; 007C0C
        move.l  #$00007B14, 12(a0)      ; 007C14
        move.w  #11, 2(a0)              ; 007C1C
