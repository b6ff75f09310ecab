; Round end test: unless time is still running, the first side's word +316
; counted twice; when it is zero the sides are reset and the two moving text
; rows of the counter display are set up, the frame record going on at $01F95E.
        org     $01F902
        .word   $0500                   ; 01F902 displacement of the handler store before it
        btst    #2, $2839(a5)           ; 01F904
        beq.s   $01F914                 ; 01F90A
        tst.b   $2836(a5)               ; 01F90C
        bne.w   $01F9DE                 ; 01F910 scene tail
        moveq   #0, d0                  ; 01F914
        tst.w   $23C(a5)                ; 01F916
        bne.s   $01F91E                 ; 01F91A
        addq.w  #1, d0                  ; 01F91C
        tst.w   $23C(a5)                ; 01F91E
        bne.s   $01F926                 ; 01F922
        addq.w  #1, d0                  ; 01F924
        cmpi.w  #2, d0                  ; 01F926
        bne.w   $01F9DE                 ; 01F92A scene tail
        bsr.w   $021D8A                 ; 01F92E
        move.w  #1, $5B42(a5)           ; 01F932
        move.w  #0, $5B44(a5)           ; 01F938
        move.w  #1, $5B46(a5)           ; 01F93E
        move.w  #27, $5B48(a5)          ; 01F944
        ori.b   #$0A, $2785(a5)         ; 01F94A
        ori.b   #$20, $283A(a5)         ; 01F950
        move.l  #$0001F95E, $500(a5)    ; 01F956
        jsr     $24AA.w                 ; 01F95E
