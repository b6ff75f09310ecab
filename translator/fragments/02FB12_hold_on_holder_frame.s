; hold while the holder's frame attribute allows it, else the shared end;
; at the release frame the holder credited and the attribute and state calls
        org     $02FB12
        jsr     $1A99C.l                ; 02FB12 holder frame test
        beq.s   $02FB20                 ; 02FB18
        jmp     $1AE2C.l                ; 02FB1A
        jsr     $1AF72.l                ; 02FB20 hold positioning
        beq.w   $02E964                 ; 02FB26 frame tail
        btst    #6, 212(a4)             ; 02FB2A release frame
        beq.w   $02E964                 ; 02FB30 frame tail
        jsr     $145B2.l                ; 02FB34 points to the holder
        jsr     $12D00.l                ; 02FB3A
        jsr     $146A0.l                ; 02FB40
        jsr     $14856.l                ; 02FB46 state code
