; Scene object from the block $2567FC; the screen follows its x and its y
; less its height; in play mode 5 or with a variant the layer word stays
; $FF00 and the record goes on at $04FAF0, else the task $051CA0 starts.
        org     $051B82
        move.w  #$1E40, d0              ; 051B82
        moveq   #32, d1                 ; 051B86
        lea     $002567FC.l, a0         ; 051B88
        jsr     $6BD2.w                 ; 051B8E
        move.l  #0, 164(a4)             ; 051B92
        move.l  #$01C00000, 168(a4)     ; 051B9A
        jsr     $6CBE.w                 ; 051BA2
        move.w  24(a4), $307E(a5)       ; 051BA6
        move.w  28(a4), d0              ; 051BAC
        sub.w   32(a4), d0              ; 051BB0
        move.w  d0, $308E(a5)           ; 051BB4
        move.w  #7, 96(a4)              ; 051BB8
        move.w  #$FF00, $309E(a5)       ; 051BBE
        ori.b   #4, 144(a4)             ; 051BC4
        cmpi.b  #5, $2842(a5)           ; 051BCA
        beq.s   $051BD8                 ; 051BD0
        tst.b   $27ED(a5)               ; 051BD2
        beq.s   $051BEC                 ; 051BD6
        move.w  #$FF00, $30A6(a5)       ; 051BD8
        move.w  #$FFFF, 104(a4)         ; 051BDE
        move.l  #$0004FAF0, (a4)        ; 051BE4
        rts                             ; 051BEA
        clr.w   $30A6(a5)               ; 051BEC
        move.w  #$FF00, 104(a4)         ; 051BF0
        bset    #2, $283A(a5)           ; 051BF6
        lea     $00051CA0.l, a0         ; 051BFC
        move.w  #$1000, d0              ; 051C02
        jsr     $2BB8.w                 ; 051C06
