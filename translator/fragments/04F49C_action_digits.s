; debug panel lines 1 and 2: the action as two digits at cell $7248, then the
; running action at cell $7249, in palette 5 when the script word is 2
        org     $04F49C
        move.w  #$7248, d2              ; 04F49C
        move.w  112(a4), d1             ; 04F4A0
        jsr     $677A.w                 ; 04F4A4 two digits
        st      $6054(a5)               ; 04F4A8
        cmpi.w  #2, 194(a4)             ; 04F4AC
        bne.s   $04F4BA                 ; 04F4B2
        move.b  #5, $6054(a5)           ; 04F4B4
        move.w  #$7249, d2              ; 04F4BA
        move.w  118(a4), d1             ; 04F4BE
        jsr     $677A.w                 ; 04F4C2 its address word reads from $04F4C4 as BEQ.S $04F540
