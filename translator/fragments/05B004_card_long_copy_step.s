; memory-card long copy tool, one frame: the cursor picks one of the four words
; (source block and index, destination block and index), the buttons change it;
; the block words kept to 0-31 and the index words to 0-255; on the key
; combination one long is copied from the source to the destination between
; the system latch writes
        org     $05B004
        move.b  $5A43(a5), d0           ; 05B004
        bsr.w   $05B7B4                 ; 05B008
        add.w   d0, 260(a4)             ; 05B00C
        andi.w  #1, 260(a4)             ; 05B010
        add.w   d1, 262(a4)             ; 05B016
        andi.w  #1, 262(a4)             ; 05B01A
        move.w  262(a4), d0             ; 05B020
        add.w   d0, d0                  ; 05B024
        add.w   260(a4), d0             ; 05B026
        add.w   d0, d0                  ; 05B02A
        addi.w  #$0168, d0              ; 05B02C
        add.w   d2, 0(a4,d0.w)          ; 05B030
        andi.l  #$001F00FF, 360(a4)     ; 05B034
        andi.l  #$001F00FF, 364(a4)     ; 05B03C
        btst    #1, $5A70(a5)           ; 05B044
        beq.s   $05B04E                 ; 05B04A
        rts                             ; 05B04C
        btst    #0, $5A71(a5)           ; 05B04E
        bne.s   $05B058                 ; 05B054
        rts                             ; 05B056
        lea     $834000.l, a0           ; 05B058
        moveq   #0, d0                  ; 05B05E
        move.w  360(a4), d0             ; 05B060
        lsl.l   #8, d0                  ; 05B064
        add.l   d0, d0                  ; 05B066
        add.l   d0, d0                  ; 05B068
        adda.l  d0, a0                  ; 05B06A
        moveq   #0, d0                  ; 05B06C
        move.w  362(a4), d0             ; 05B06E
        add.w   d0, d0                  ; 05B072
        add.w   d0, d0                  ; 05B074
        adda.w  d0, a0                  ; 05B076
        move.l  (a0), d1                ; 05B078
        lea     $834000.l, a0           ; 05B07A
        moveq   #0, d0                  ; 05B080
        move.w  364(a4), d0             ; 05B082
        lsl.l   #8, d0                  ; 05B086
        add.l   d0, d0                  ; 05B088
        add.l   d0, d0                  ; 05B08A
        adda.l  d0, a0                  ; 05B08C
        moveq   #0, d0                  ; 05B08E
        move.w  366(a4), d0             ; 05B090
        add.w   d0, d0                  ; 05B094
        add.w   d0, d0                  ; 05B096
        adda.w  d0, a0                  ; 05B098
        clr.b   $3A0005.l               ; 05B09A
        clr.b   $3A0017.l               ; 05B0A0
        move.l  d1, (a0)                ; 05B0A6
        clr.b   $3A0015.l               ; 05B0A8
        clr.b   $3A0007.l               ; 05B0AE
        rts                             ; 05B0B4
