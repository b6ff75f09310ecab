; Handshake with the sound processor: unless it already answers 1, command
; 1 is sent up to 8 times with interrupts open, each followed by a wait of
; four frames for the answer; then SR and D1 come back and a delay runs.
        org     $C11FB2
        move.b  $320000.l, d0           ; C11FB2 sound reply
        subq.b  #1, d0                  ; C11FB8
        beq.w   $C12010                 ; C11FBA
        move.w  sr, -(a7)               ; C11FBE
        move.l  d1, -(a7)               ; C11FC0
        move.b  #1, $10FEDB.l           ; C11FC2 waiting
        move.w  #$2000, sr              ; C11FCA
        move.w  #7, d1                  ; C11FCE tries - 1
        swap    d1                      ; C11FD2
        move.w  $10FE8A.l, d1           ; C11FD4 frame count
        addq.w  #4, d1                  ; C11FDA deadline
        move.b  #1, $320000.l           ; C11FDC command 1
        move.b  d0, $300001.l           ; C11FE4 watchdog
        move.b  $320000.l, d0           ; C11FEA
        subq.b  #1, d0                  ; C11FF0
        beq.s   $C12002                 ; C11FF2
        cmp.w   $10FE8A.l, d1           ; C11FF4
        bne.s   $C11FE4                 ; C11FFA
        swap    d1                      ; C11FFC
        dbf     d1, $C11FD2             ; C11FFE
        move.l  (a7)+, d1               ; C12002
        move.w  (a7)+, sr               ; C12004
        bsr.w   $C184EC                 ; C12006 delay
        clr.b   $10FEDB.l               ; C1200A
        rts                             ; C12010
