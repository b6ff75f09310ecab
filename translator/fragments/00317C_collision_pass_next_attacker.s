; collision pass, next record of the first list: records holding move 45 or 46
; sit out, and so do those that consult their side record when it holds 44;
; then the walk of the second list starts with its first entry
        org     $00317C
        move.w  (a0)+, d0               ; 00317C
        move.l  #$00100000, d1          ; 00317E
        move.w  d0, d1                  ; 003184
        movea.l d1, a1                  ; 003186
        cmpi.b  #$2D, 173(a1)           ; 003188
        beq.w   $003370                 ; 00318E
        cmpi.b  #$2E, 173(a1)           ; 003192
        beq.w   $003370                 ; 003198
        tst.b   245(a1)                 ; 00319C consults its side record?
        beq.w   $0031C0                 ; 0031A0
        lea     $100(a5), a2            ; 0031A4 first side record
        btst    #0, 368(a1)             ; 0031A8
        beq.w   $0031B6                 ; 0031AE
        lea     $300(a5), a2            ; 0031B2 second side record
        cmpi.b  #$2C, 173(a2)           ; 0031B6
        beq.w   $003370                 ; 0031BC
        lea     144(a1), a2             ; 0031C0 first slot
        lea     $3F9A(a5), a3           ; 0031C4 second list
        move.w  $401C(a5), d0           ; 0031C8 its byte count
