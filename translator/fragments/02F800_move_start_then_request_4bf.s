; move start: the long +198 negated when facing right, the attribute
; look-up, variant +210 restarted, then at the hold frame request $04BF
        org     $02F800
        btst    #0, 49(a4)              ; 02F800 facing
        bne.w   $02F80E                 ; 02F806
        neg.l   198(a4)                 ; 02F80A
        jsr     $12CB0.l                ; 02F80E attribute look-up
        move.w  210(a4), 114(a4)        ; 02F814
        move.w  #$FFFF, 120(a4)         ; 02F81A restart the animation
        jsr     $4D50.l                 ; 02F820 animation step
        move.l  #$0002F82C, (a4)        ; 02F826
        tst.b   124(a4)                 ; 02F82C hold bit
        bpl.w   $02E964                 ; 02F830 frame tail
        move.w  #$04BF, d0              ; 02F834
        jsr     $6AA8.w                 ; 02F838 request
