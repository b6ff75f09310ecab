; speed 4.0; without button bit 4 the stronger variant (speed 7.0), then
; the per-action attributes
        org     $046A06
        move.l  #$00040000, 80(a4)      ; 046A06
        btst    #4, 420(a4)             ; 046A0E
        bne.w   $046A32                 ; 046A14
        move.b  #9, 264(a4)             ; 046A18
        move.b  #$24, 239(a4)           ; 046A1E
        move.w  #$009E, 210(a4)         ; 046A24
        move.l  #$00070000, 80(a4)      ; 046A2A
        jsr     $012CB0.l               ; 046A32 per-action attributes
