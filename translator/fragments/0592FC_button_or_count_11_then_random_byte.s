; wait for the button of bit 4 of A5+$5A7D or a count of 11 in byte +204; then
; the count and the parent's progress cleared and a random byte drawn
        org     $0592FC
        btst    #4, $5A7D(a5)           ; 0592FC
        bne.s   $05930E                 ; 059302
        cmpi.b  #11, 204(a4)            ; 059304
        beq.s   $05930E                 ; 05930A
        rts                             ; 05930C
        clr.b   204(a4)                 ; 05930E
        movea.l 132(a4), a0             ; 059312 parent
        clr.b   209(a0)                 ; 059316
        jsr     $2B2C.w                 ; 05931A random byte
