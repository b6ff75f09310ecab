; hold until the release frame (bit 6 of byte +212): the holder credited,
; the state code, then the throw-off with the speeds of $0397A6 and the
; variants at $039908
        org     $0398D4
        jsr     $1AF72.l                ; 0398D4 hold positioning
        beq.w   $0389AE                 ; 0398DA frame tail
        btst    #6, 212(a4)             ; 0398DE release frame
        beq.w   $0389AE                 ; 0398E4 frame tail
        jsr     $145B2.l                ; 0398E8 points to the holder
        jsr     $14856.l                ; 0398EE state code
        move.l  #$00039908, 194(a4)     ; 0398F4 variant list
        move.l  #$000397A6, 198(a4)     ; 0398FC speed record
        bra.w   $0396B2                 ; 039904 throw-off
