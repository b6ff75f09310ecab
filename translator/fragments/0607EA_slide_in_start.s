; slide-in object: moves on while x is above 200, else brakes (state $0607F8)
        org     $0607EA
        cmpi.w  #$00C8, 24(a4)          ; 0607EA
        bhi.s   $06081E                 ; 0607F0
        move.l  #$000607F8, (a4)        ; 0607F2
