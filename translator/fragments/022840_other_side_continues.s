; the other side's record still plays: result 3; the bout goes on with the
; other side (its record in A4 around a lone return) or the scene changes
        org     $022840
        move.b  #3, $2782(a5)           ; 022840
        cmpi.b  #5, $2842(a5)           ; 022846
        bne.s   $022886                 ; 02284C
        tst.b   $0010FD82.l             ; 02284E
        bne.s   $02285E                 ; 022854
        tst.w   $2812(a5)               ; 022856
        beq.w   $022886                 ; 02285A
        tst.b   $0010FD8B.l             ; 02285E
        beq.s   $022886                 ; 022864
        move.l  a4, -(a7)               ; 022866
        movea.l 182(a4), a4             ; 022868
        bsr.w   $022962                 ; 02286C
        nop                             ; 022870
        movea.l (a7)+, a4               ; 022872
        clr.b   $278E(a5)               ; 022874
        clr.b   $278F(a5)               ; 022878
        move.l  #$000586D8, $500(a5)    ; 02287C
        rts                             ; 022884
        move.l  #$000585E4, $500(a5)    ; 022886
        rts                             ; 02288E
