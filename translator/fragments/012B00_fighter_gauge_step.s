; Per-frame step of a fighter's three gauges (+312 with its timer +314 and refill +316, +318 with
; +320/+322, +326 with +328/+330): the first timer counts on odd frames only; each refill adds one
; to its gauge per call up to 103, where the rest of the refill is dropped.
        org     $012B00
        tst.w   314(a4)                 ; 012B00
        beq.w   $012B18                 ; 012B04
        move.b  -$7F69(a5), d0          ; 012B08 frame counter, low byte
        andi.b  #1, d0                  ; 012B0C
        beq.w   $012B18                 ; 012B10
        subq.w  #1, 314(a4)             ; 012B14
        tst.w   316(a4)                 ; 012B18
        beq.w   $012B3C                 ; 012B1C
        subq.w  #1, 316(a4)             ; 012B20
        addq.w  #1, 312(a4)             ; 012B24
        cmpi.w  #$67, 312(a4)           ; 012B28
        blt.w   $012B3C                 ; 012B2E
        move.w  #$67, 312(a4)           ; 012B32
        clr.w   316(a4)                 ; 012B38
        tst.w   320(a4)                 ; 012B3C
        beq.w   $012B48                 ; 012B40
        subq.w  #1, 320(a4)             ; 012B44
        tst.w   322(a4)                 ; 012B48
        beq.w   $012B6C                 ; 012B4C
        subq.w  #1, 322(a4)             ; 012B50
        addq.w  #1, 318(a4)             ; 012B54
        cmpi.w  #$67, 318(a4)           ; 012B58
        blt.w   $012B6C                 ; 012B5E
        move.w  #$67, 318(a4)           ; 012B62
        clr.w   322(a4)                 ; 012B68
        tst.w   328(a4)                 ; 012B6C
        beq.w   $012B78                 ; 012B70
        subq.w  #1, 328(a4)             ; 012B74
        tst.w   330(a4)                 ; 012B78
        beq.w   $012B9C                 ; 012B7C
        subq.w  #1, 330(a4)             ; 012B80
        addq.w  #1, 326(a4)             ; 012B84
        cmpi.w  #$67, 326(a4)           ; 012B88
        blt.w   $012B9C                 ; 012B8E
        move.w  #$67, 326(a4)           ; 012B92
        clr.w   330(a4)                 ; 012B98
        rts                             ; 012B9C
