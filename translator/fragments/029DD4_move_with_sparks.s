; move with sparks: a spark each frame of the two phases (variant +216 for the
; second when bit 0 of byte +228 is set); then attributes 7 / 4 / $39 or $3A
        org     $029DD4
        move.l  #$00029DDA, (a4)        ; 029DD4
        bsr.w   $029EEC                 ; 029DDA
        nop                             ; 029DDE
        jsr     $00012CB0.l             ; 029DE0
        tst.b   124(a4)                 ; 029DE6
        bpl.w   $02861E                 ; 029DEA
        btst    #0, 228(a4)             ; 029DEE
        beq.w   $029E1E                 ; 029DF4
        move.w  216(a4), 114(a4)        ; 029DF8
        jsr     $00004D50.l             ; 029DFE
        move.l  #$00029E0A, (a4)        ; 029E04
        bsr.w   $029EEC                 ; 029E0A
        nop                             ; 029E0E
        jsr     $00012CB0.l             ; 029E10
        tst.b   124(a4)                 ; 029E16
        bpl.w   $02861E                 ; 029E1A
        move.b  #7, 440(a4)             ; 029E1E
        move.b  #4, 264(a4)             ; 029E24
        move.b  #$39, 239(a4)           ; 029E2A
        btst    #0, 228(a4)             ; 029E30
        beq.w   $029E40                 ; 029E36
        move.b  #$3A, 239(a4)           ; 029E3A
        jsr     $00012CB0.l             ; 029E40
