; 13-frame hold (frame events cleared); when byte +123 has run out the handler is swapped with
; the kept one and entered
        org     $024682
        andi.b  #$F0, 124(a4)           ; 024682
        move.b  #13, 123(a4)            ; 024688
        move.l  #$00024694, (a4)        ; 02468E
        tst.b   123(a4)                 ; 024694
        bne.w   $02422E                 ; 024698
        movea.l 174(a4), a0             ; 02469C
        move.l  #$00024682, 174(a4)     ; 0246A0
        move.l  a0, (a4)                ; 0246A8
        jmp     (a0)                    ; 0246AA
