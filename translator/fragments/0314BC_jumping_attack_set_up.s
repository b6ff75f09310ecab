; after request $0121: one-shot action 1 with request $0121, byte +440 := 2,
; byte +264 := 4, attribute index 30
        org     $0314BC
        move.b  #1, 442(a4)             ; 0314BC
        move.w  #$0121, 444(a4)         ; 0314C2
        move.b  #2, 440(a4)             ; 0314C8
        move.b  #4, 264(a4)             ; 0314CE
        move.b  #30, 239(a4)            ; 0314D4
