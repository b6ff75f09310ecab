; title element: level 0, then each frame wait until the parent's +209 count is
; 11 and take the level step up by 26
        org     $020FC6
        clr.w   194(a4)                 ; 020FC6
        move.l  #$00020FD0, (a4)        ; 020FCA
        movea.l 132(a4), a0             ; 020FD0
        cmpi.b  #11, 209(a0)            ; 020FD4
        beq.s   $020FDE                 ; 020FDA
        rts                             ; 020FDC
        move.l  #$00020FE4, (a4)        ; 020FDE
        bsr.w   $0210F8                 ; 020FE4
