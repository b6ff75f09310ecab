; two-stage countdown: word +234 loses word +236 while bit 4 of +224 is set;
; at exactly 0 the second stage (bit 1 of +225) takes $0400 off word +232
; per call until it is exactly 0
        org     $013006
        btst    #1, 225(a4)             ; 013006
        bne.w   $013032                 ; 01300C second stage
        btst    #4, 224(a4)             ; 013010
        beq.w   $013042                 ; 013016
        move.w  236(a4), d0             ; 01301A
        sub.w   d0, 234(a4)             ; 01301E
        bne.w   $013044                 ; 013022
        ori.b   #2, 225(a4)             ; 013026
        andi.b  #$EF, 224(a4)           ; 01302C
        subi.w  #$0400, 232(a4)         ; 013032
        bne.w   $013042                 ; 013038
        andi.b  #$FD, 225(a4)           ; 01303C
        rts                             ; 013042
        rts                             ; 013044
