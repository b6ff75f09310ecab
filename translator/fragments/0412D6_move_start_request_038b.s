; special move start: state preparation, the button pick and request $038B,
; the move's parameters (second set when bit 5 of the pick is clear), then
; the attribute lookup
        org     $0412D6
        jsr     $01A756.l               ; 0412D6 state preparation
        move.b  121(a3), 420(a4)        ; 0412DC button pick
        move.w  #$038B, d0              ; 0412E2
        jsr     $6AA8.w                 ; 0412E6 request
        move.b  #1, 442(a4)             ; 0412EA
        move.w  #$038B, 444(a4)         ; 0412F0
        move.b  #2, 440(a4)             ; 0412F6
        move.b  #5, 264(a4)             ; 0412FC
        move.b  #$1A, 239(a4)           ; 041302 attribute index
        move.w  #$0074, 246(a4)         ; 041308
        move.w  #$0080, 210(a4)         ; 04130E
        move.w  #$0084, 212(a4)         ; 041314
        move.w  #$0086, $D6(a4)         ; 04131A
        move.w  #$0018, 194(a4)         ; 041320
        move.l  #$00040000, 80(a4)      ; 041326 x speed
        btst    #5, 420(a4)             ; 04132E
        bne.w   $041352                 ; 041334
        move.b  #7, 264(a4)             ; 041338
        move.b  #$1B, 239(a4)           ; 04133E
        move.w  #$0081, 210(a4)         ; 041344
        move.l  #$00070000, 80(a4)      ; 04134A
        jsr     $012CB0.l               ; 041352 attribute lookup
