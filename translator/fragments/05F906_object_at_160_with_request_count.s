; Object at 160,160 (action 31, full size), one off the scene count; then
; (handler $05F928) request $82 every 80 frames, and the end of the object
; once the scene count is negative.
        org     $05F906
        move.w  #160, 24(a4)            ; 05F906
        move.w  #160, 28(a4)            ; 05F90C
        move.w  #31, 112(a4)            ; 05F912
        move.w  #$FFFF, 46(a4)          ; 05F918
        subq.w  #1, $5D2(a5)            ; 05F91E
        move.l  #$0005F928, (a4)        ; 05F922
        subq.w  #1, 210(a4)             ; 05F928
        bpl.s   $05F93C                 ; 05F92C
        move.w  #$0082, d0              ; 05F92E
        jsr     $6AA8.w                 ; 05F932 request
        move.w  #$0050, 210(a4)         ; 05F936
        tst.w   $5D2(a5)                ; 05F93C
        bpl.w   $05DDEE                 ; 05F940
        move.l  #$00002C2C, (a4)        ; 05F944 task end
        bra.w   $05DDEE                 ; 05F94A
