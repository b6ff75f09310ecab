; two-way state start on bit 5 of +224 (tested and cleared). Set: facing
; update, parameters, action 143 restarted, then handler $04EF48. Clear:
; the per-action record from $2431F6, the other fighter's facing inverted,
; handler $04EF90 and its call
        org     $04EEFC
        bclr    #5, 224(a4)             ; 04EEFC
        beq.w   $04EF68                 ; 04EF02
        jsr     $01A7BC.l               ; 04EF06
        jsr     $011644.l               ; 04EF0C facing update
        move.b  #10, 264(a4)            ; 04EF12
        move.b  #26, 239(a4)            ; 04EF18 attribute index
        move.w  #143, 210(a4)           ; 04EF1E
        andi.b  #$7F, 209(a4)           ; 04EF24
        move.b  #$FF, 164(a4)           ; 04EF2A
        move.w  210(a4), 114(a4)        ; 04EF30
        move.w  #$FFFF, 120(a4)         ; 04EF36 restart
        jsr     $004D50.l               ; 04EF3C animation step
