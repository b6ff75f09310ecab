; banked data at $22B428 read as code: A1 from D7, nine long additions of 6 through A3
; (the ninth at offset $55), an odd branch on V clear; with V set MOVEQ #-80, A3/A5 loads
; through A4, A0 and A5, ORs of $260000B0 through A0 and runs of long additions, then the
; endless loop entered at $22B4AC (its test at $22B4F8 follows a MOVEQ and is never taken)
        org     $22B428
        movea.w d7, a1                  ; 22B428
        addq.l  #6, $47(a3,d3.w)        ; 22B42A
        addq.l  #6, $47(a3,d3.w)        ; 22B42E
        addq.l  #6, $47(a3,d3.w)        ; 22B432
        addq.l  #6, $47(a3,d3.w)        ; 22B436
        addq.l  #6, $47(a3,d3.w)        ; 22B43A
        addq.l  #6, $47(a3,d3.w)        ; 22B43E
        addq.l  #6, $47(a3,d3.w)        ; 22B442
        addq.l  #6, $47(a3,d3.w)        ; 22B446
        addq.l  #6, $55(a3,d3.w)        ; 22B44A
        bvc.s   $22B403                 ; 22B44E odd target
        moveq   #-80, d4                ; 22B450
        movea.l (a4)+, a3               ; 22B452
        ori.l   #$260000B0, (a0)        ; 22B454
        movea.l -(a0), a3               ; 22B45A
        ori.l   #$260000B0, (a0)        ; 22B45C
        movea.w a0, a5                  ; 22B462
        movea.l -(a5), a3               ; 22B464
        movea.w (a4)+, a5               ; 22B466
        moveq   #-80, d6                ; 22B468
        addq.l  #6, $47(a3,d3.w)        ; 22B46A
        addq.l  #6, $47(a3,d3.w)        ; 22B46E
        addq.l  #6, $47(a3,d3.w)        ; 22B472
        addq.l  #6, $47(a3,d3.w)        ; 22B476
        addq.l  #6, $47(a3,d3.w)        ; 22B47A
        addq.l  #6, $47(a3,d3.w)        ; 22B47E
        addq.l  #6, $47(a3,d3.w)        ; 22B482
        addq.l  #6, $47(a3,d3.w)        ; 22B486
        addq.l  #6, $47(a3,d3.w)        ; 22B48A
        addq.l  #6, $47(a3,d3.w)        ; 22B48E
        addq.l  #6, $47(a3,d3.w)        ; 22B492
        addq.l  #6, $47(a3,d3.w)        ; 22B496
        addq.l  #6, $47(a3,d3.w)        ; 22B49A
        addq.l  #6, $47(a3,d3.w)        ; 22B49E
        addq.l  #6, $47(a3,d3.w)        ; 22B4A2
        addq.l  #6, $47(a3,d3.w)        ; 22B4A6
        addq.l  #6, -80(a3,d7.l)        ; 22B4AA its offset word reads as MOVEQ #-80,D4 from $22B4AC
        addq.l  #6, $47(a3,d3.w)        ; 22B4AE
        addq.l  #6, $47(a3,d3.w)        ; 22B4B2
        addq.l  #6, $47(a3,d3.w)        ; 22B4B6
        addq.l  #6, $47(a3,d3.w)        ; 22B4BA
        addq.l  #6, $47(a3,d3.w)        ; 22B4BE
        addq.l  #6, $47(a3,d3.w)        ; 22B4C2
        addq.l  #6, $47(a3,d3.w)        ; 22B4C6
        addq.l  #6, $47(a3,d3.w)        ; 22B4CA
        ori.l   #$260000B0, (a0)        ; 22B4CE
        movea.l (a4)+, a3               ; 22B4D4
        movea.l (a4)+, a3               ; 22B4D6
        movea.l (a4)+, a3               ; 22B4D8
        movea.l (a4)+, a3               ; 22B4DA
        movea.l (a4)+, a3               ; 22B4DC
        movea.l (a4)+, a3               ; 22B4DE
        movea.l (a4)+, a3               ; 22B4E0
        moveq   #-80, d4                ; 22B4E2
        moveq   #-80, d6                ; 22B4E4
        moveq   #-80, d4                ; 22B4E6
        moveq   #-80, d6                ; 22B4E8
        moveq   #-80, d4                ; 22B4EA
        moveq   #-80, d6                ; 22B4EC
        moveq   #-80, d4                ; 22B4EE
        moveq   #-80, d6                ; 22B4F0
        moveq   #-80, d4                ; 22B4F2
        moveq   #-80, d6                ; 22B4F4
        moveq   #-80, d4                ; 22B4F6
        moveq   #-80, d4                ; 22B4F8
        bvs.s   $22B4F8                 ; 22B4FA
        moveq   #-80, d6                ; 22B4FC
        moveq   #-80, d4                ; 22B4FE
        moveq   #-80, d6                ; 22B500
        moveq   #-80, d4                ; 22B502
        moveq   #-80, d6                ; 22B504
        moveq   #-80, d4                ; 22B506
        moveq   #-80, d6                ; 22B508
        moveq   #-80, d4                ; 22B50A
        bra.s   $22B4AC                 ; 22B50C
